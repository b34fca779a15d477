# The package's version: the release, then the time of the commit built (its committer time,
# UTC, YYYYMMDD.HHMMSS):
#
#   4.0+20261228.021500
#
# The commit's own time alone, so that a commit has one version however it was obtained: from
# a clone with its whole history, a clone of the last commit only, or a tree without history
# that `git archive` made (it fills packaging/CommitTime.txt with the commit's time,
# .gitattributes' export-subst). A commit is later than its parent (the package check holds the
# source to it), so a later commit's package upgrades an earlier one's, those of the versions
# made before this scheme (4.0+<date>.<time>[.<count>]) included. A tree with neither the
# history nor that file (an unpacked copy of the files) has no version of its own: give one
# with -DQRV_VERSION=<version> (the time given with it, SOURCE_DATE_EPOCH, else the release's),
# or the package is refused.
#
# qrv_source_version(<release> <source folder> <commit> <prefix>) sets in the caller's scope:
#   <prefix>_VERSION          the Debian version, also the changelog's and the AppStream release's
#   <prefix>_KNOWN            whether the version is the commit's or given (else the package is refused)
#   <prefix>_EPOCH            the commit's time in seconds (the files' times in the package)
#   <prefix>_DATE             that day, YYYY-MM-DD
#   <prefix>_CHANGELOG_DATE   that time as a Debian changelog gives it
#   <prefix>_COMMIT           the commit's hash (empty without git)
#   <prefix>_GIT_FILES        the git files that change with a new commit (empty without git)
#
# As a script it prints the version of a commit, or fails saying how to give one:
#   cmake -DRELEASE=4.0 -DSOURCE=<folder> [-DCOMMIT=<commit>] [-DQRV_VERSION=<version>] -P Version.cmake
set(QRV_RELEASE_EPOCH 1797681600)  # 2026-12-19 12:00 UTC
set(QRV_VERSION_HELP "Give the version with -DQRV_VERSION=<version> when configuring (for example \
-DQRV_VERSION=4.0+20261228.021500, the release and the commit's time), or build from a git clone \
or from a tree that `git archive` made.")

# The time `epoch` as `format`, in UTC.
function(qrv_utc_time epoch format out)
  set(saved "$ENV{SOURCE_DATE_EPOCH}")
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
  string(TIMESTAMP stamp "${format}" UTC)
  set(ENV{SOURCE_DATE_EPOCH} "${saved}")
  set(${out} "${stamp}" PARENT_SCOPE)
endfunction()

function(qrv_source_version release source commit prefix)
  find_package(Git QUIET)
  # A checkout owned by another user (a CI container's) is read all the same.
  set(git ${GIT_EXECUTABLE} -c safe.directory=* -C ${source})
  set(epoch "")
  set(git_files "")
  set(hash "")
  set(head "")
  get_filename_component(source ${source} REALPATH)
  if(GIT_FOUND)
    # Only the source's own history: a tree unpacked inside another repository is not its commit.
    execute_process(COMMAND ${git} rev-parse --show-toplevel
                    OUTPUT_VARIABLE top RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT failed)
      get_filename_component(top "${top}" REALPATH)
    endif()
    if(NOT failed AND top STREQUAL source)
      execute_process(COMMAND ${git} log -1 --format=%ct ${commit}
                      OUTPUT_VARIABLE head RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      if(failed OR NOT head MATCHES "^[0-9]+$")
        message(WARNING "git cannot read the commit ${commit} of ${source}")
        set(head "")
      endif()
    endif()
  endif()
  set(stamped ${source}/packaging/CommitTime.txt)
  set(given "")
  if(DEFINED QRV_VERSION AND NOT QRV_VERSION STREQUAL "")
    set(given ${QRV_VERSION})
  endif()
  if(head)
    set(epoch ${head})
    execute_process(COMMAND ${git} rev-parse ${commit} OUTPUT_VARIABLE hash OUTPUT_STRIP_TRAILING_WHITESPACE)
    # A new commit moves HEAD or the branch it names, loose or packed.
    execute_process(COMMAND ${git} rev-parse --git-path HEAD --git-path packed-refs
                    OUTPUT_VARIABLE paths OUTPUT_STRIP_TRAILING_WHITESPACE)
    execute_process(COMMAND ${git} symbolic-ref -q HEAD
                    OUTPUT_VARIABLE branch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(branch)
      execute_process(COMMAND ${git} rev-parse --git-path ${branch}
                      OUTPUT_VARIABLE ref OUTPUT_STRIP_TRAILING_WHITESPACE)
      string(APPEND paths "\n${ref}")
    endif()
    string(REPLACE "\n" ";" paths "${paths}")
    foreach(p ${paths})
      get_filename_component(p ${p} ABSOLUTE BASE_DIR ${source})
      if(EXISTS ${p})
        list(APPEND git_files ${p})
      endif()
    endforeach()
  elseif(EXISTS ${stamped})
    file(STRINGS ${stamped} filled REGEX "^[0-9]+$" LIMIT_COUNT 1)
    if(filled)
      set(epoch ${filled})
    endif()
  endif()
  set(known TRUE)
  if(given)
    set(version ${given})
    if(NOT epoch)
      if("$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
        set(epoch $ENV{SOURCE_DATE_EPOCH})
      else()
        set(epoch ${QRV_RELEASE_EPOCH})
      endif()
    endif()
  elseif(epoch)
    qrv_utc_time(${epoch} "%Y%m%d.%H%M%S" stamp)
    set(version "${release}+${stamp}")
  else()
    set(known FALSE)
    set(version ${release})
    set(epoch ${QRV_RELEASE_EPOCH})
  endif()
  qrv_utc_time(${epoch} "%Y-%m-%d" date)
  qrv_utc_time(${epoch} "%a, %d %b %Y %H:%M:%S +0000" changelog)
  set(${prefix}_VERSION ${version} PARENT_SCOPE)
  set(${prefix}_KNOWN ${known} PARENT_SCOPE)
  set(${prefix}_EPOCH ${epoch} PARENT_SCOPE)
  set(${prefix}_DATE ${date} PARENT_SCOPE)
  set(${prefix}_CHANGELOG_DATE ${changelog} PARENT_SCOPE)
  set(${prefix}_COMMIT "${hash}" PARENT_SCOPE)
  set(${prefix}_GIT_FILES ${git_files} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT DEFINED COMMIT)
    set(COMMIT HEAD)
  endif()
  qrv_source_version(${RELEASE} ${SOURCE} ${COMMIT} FOUND)
  if(NOT FOUND_KNOWN)
    message(FATAL_ERROR "${SOURCE} holds no history and no commit time: its version is unknown. ${QRV_VERSION_HELP}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${FOUND_VERSION}")
endif()
