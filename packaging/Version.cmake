# The package's version grows with the source, so that the package of a later commit upgrades
# the package of an earlier one: the release, then the time of the newest commit in the history
# built (UTC, YYYYMMDD.HHMMSS), then, when the clone holds the whole history, the number of its
# commits:
#
#   4.0+20261219.131718.840      a clone with its whole history
#   4.0+20261219.131718          a clone of the last commit only (CI)
#
# A commit is newer than every ancestor it holds, so the version of a later commit is never lower
# than an earlier one's, with or without the history; two commits of one second are told apart
# by their count. Without git the version is the release, dated SOURCE_DATE_EPOCH when that is
# set, else the release's own date.
#
# qrv_source_version(<release> <source folder> <commit> <prefix>) sets in the caller's scope:
#   <prefix>_VERSION          the Debian version, also the changelog's and the AppStream release's
#   <prefix>_EPOCH            the last commit's time in seconds (the files' times in the package)
#   <prefix>_DATE             that day, YYYY-MM-DD
#   <prefix>_CHANGELOG_DATE   that time as a Debian changelog gives it
#   <prefix>_COMMIT           the commit's hash (empty without git)
#   <prefix>_GIT_FILES        the git files that change with a new commit (empty without git)
#
# As a script it prints the version of a commit:
#   cmake -DRELEASE=4.0 -DSOURCE=<folder> [-DCOMMIT=<commit>] -P Version.cmake
set(QRV_RELEASE_EPOCH 1797681600)  # 2026-12-19 12:00 UTC

function(qrv_source_version release source commit prefix)
  find_package(Git QUIET)
  # A checkout owned by another user (a CI container's) is read all the same.
  set(git ${GIT_EXECUTABLE} -c safe.directory=* -C ${source})
  set(epoch "")
  set(version ${release})
  set(git_files "")
  set(hash "")
  if(GIT_FOUND)
    execute_process(COMMAND ${git} log -1 --format=%ct ${commit}
                    OUTPUT_VARIABLE head RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  else()
    set(failed 1)
  endif()
  if(GIT_FOUND AND EXISTS ${source}/.git AND (failed OR NOT head MATCHES "^[0-9]+$"))
    message(WARNING "git cannot read the history of ${source}: the package's version is ${release} alone")
  endif()
  if(NOT failed AND head MATCHES "^[0-9]+$")
    set(epoch ${head})
    execute_process(COMMAND ${git} rev-parse ${commit} OUTPUT_VARIABLE hash OUTPUT_STRIP_TRAILING_WHITESPACE)
    execute_process(COMMAND ${git} log --format=%ct ${commit}
                    OUTPUT_VARIABLE times OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(REPLACE "\n" ";" times "${times}")
    set(newest ${head})
    foreach(t ${times})
      if(t GREATER newest)
        set(newest ${t})
      endif()
    endforeach()
    set(saved "$ENV{SOURCE_DATE_EPOCH}")
    set(ENV{SOURCE_DATE_EPOCH} ${newest})
    string(TIMESTAMP stamp "%Y%m%d.%H%M%S" UTC)
    set(ENV{SOURCE_DATE_EPOCH} "${saved}")
    set(version "${release}+${stamp}")
    execute_process(COMMAND ${git} rev-parse --is-shallow-repository
                    OUTPUT_VARIABLE shallow OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(shallow STREQUAL "false")
      execute_process(COMMAND ${git} rev-list --count ${commit}
                      OUTPUT_VARIABLE count OUTPUT_STRIP_TRAILING_WHITESPACE)
      set(version "${version}.${count}")
    endif()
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
  elseif("$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    set(epoch $ENV{SOURCE_DATE_EPOCH})
  else()
    set(epoch ${QRV_RELEASE_EPOCH})
  endif()
  set(saved "$ENV{SOURCE_DATE_EPOCH}")
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
  string(TIMESTAMP date "%Y-%m-%d" UTC)
  string(TIMESTAMP changelog "%a, %d %b %Y %H:%M:%S +0000" UTC)
  set(ENV{SOURCE_DATE_EPOCH} "${saved}")
  set(${prefix}_VERSION ${version} PARENT_SCOPE)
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
  qrv_source_version(${RELEASE} ${SOURCE} ${COMMIT} QRV)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${QRV_VERSION}")
endif()
