# Installs the build into PREFIX under umask 077 and checks what lands where, in the modes the
# build gives (folders and programs 0755, every other file 0644) (the launchers in BINDIR, the install
# folder FOLDER, the icons in every size, linked from the install folder). Then starts both
# launchers headless, as a user whose registry names another install and holds another value,
# with a data folder of its own: the launchers record their own folder and keep the other value,
# the programs start from there, and nothing is written under the installation. Last, a registry
# that cannot be written: the launcher tells why through the desktop's message tool.
cmake_minimum_required(VERSION 3.20)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND sh -c "umask 077 && exec \"$0\" --install \"$1\" --prefix \"$2\"" ${CMAKE_COMMAND}
                        ${BUILD} ${PREFIX}
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
set(folder ${PREFIX}/${FOLDER})
set(expected ${BINDIR}/quorv4 ${BINDIR}/qrvpedit ${FOLDER}/Quorv4 ${FOLDER}/QRVPEdit ${FOLDER}/qrvinstall
    ${FOLDER}/players.qdt ${FOLDER}/states.qdt ${FOLDER}/pictures/bmp136.bmp
    ${FOLDER}/pictures/editor/bmp130.bmp ${FOLDER}/help/index.html
    share/applications/quorv4.desktop share/applications/qrvpedit.desktop
    share/metainfo/org.quorv4.quorv4.metainfo.xml share/metainfo/org.quorv4.qrvpedit.metainfo.xml
    share/man/man6/quorv4.6.gz share/man/man6/qrvpedit.6.gz
    share/doc/quorv4/copyright share/doc/quorv4/changelog.gz)
foreach(size 16 32 48 64 128 256)
  foreach(name quorv4 qrvpedit)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${name}.png
                         ${FOLDER}/icons/hicolor/${size}x${size}/apps/${name}.png)
  endforeach()
endforeach()
foreach(f ${expected})
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "missing after install: ${f}")
  endif()
endforeach()
foreach(kind "d;-perm;0755" "f;-perm;0755" "f;-perm;0644")
  list(APPEND modes ! ( -type ${kind} ))
endforeach()
execute_process(COMMAND find ${PREFIX} ! -type l ${modes} OUTPUT_VARIABLE wrong OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND find ${PREFIX} -type f -perm 0755 OUTPUT_VARIABLE programs OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REPLACE "${PREFIX}/" "" programs "${programs}")
string(REPLACE "\n" ";" programs "${programs}")
list(SORT programs)
set(expected_programs ${BINDIR}/qrvpedit ${BINDIR}/quorv4 ${FOLDER}/QRVPEdit ${FOLDER}/Quorv4 ${FOLDER}/qrvinstall)
list(SORT expected_programs)
if(wrong OR NOT programs STREQUAL expected_programs)
  message(FATAL_ERROR "modes the build does not give, installed under umask 077: ${wrong}; programs: ${programs}")
endif()
if(NOT IS_SYMLINK ${folder}/icons)
  message(FATAL_ERROR "the install folder's icons are a copy, not the desktop's")
endif()
foreach(left universe change.log)
  if(EXISTS ${folder}/${left})
    message(FATAL_ERROR "the build's ${left} was installed")
  endif()
endforeach()
foreach(entry quorv4 qrvpedit)
  file(READ ${PREFIX}/share/applications/${entry}.desktop text)
  if(NOT text MATCHES "\nExec=${PREFIX}/${BINDIR}/${entry}\n" OR NOT text MATCHES "\nIcon=${entry}\n")
    message(FATAL_ERROR "${entry}.desktop does not start or show ${entry}")
  endif()
endforeach()
file(READ ${PREFIX}/share/icons/hicolor/48x48/apps/quorv4.png head LIMIT 8 HEX)
file(SIZE ${PREFIX}/share/icons/hicolor/256x256/apps/quorv4.png size)
if(NOT head STREQUAL "89504e470d0a1a0a" OR size GREATER 20000)
  message(FATAL_ERROR "quorv4.png is no compressed PNG (${size} bytes)")
endif()

# Every file and folder of the installation, with its size and time.
function(list_install out)
  file(GLOB_RECURSE files LIST_DIRECTORIES true ${PREFIX}/${FOLDER}/* ${PREFIX}/${BINDIR}/* ${PREFIX}/share/*)
  set(lines)
  foreach(f ${files})
    file(TIMESTAMP ${f} time "%s")
    set(size "")
    if(NOT IS_DIRECTORY ${f})
      file(SIZE ${f} size)
    endif()
    list(APPEND lines "${f} ${size} ${time}")
  endforeach()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()
list_install(before)

set(registry ${PREFIX}/registry)
set(values "${registry}/HKEY_LOCAL_MACHINE/software/marrowick software/the vennick edition/values.txt")
file(WRITE ${values} "sz\tFull Path\t${BUILD}/install\ndword\tFirst Start\t0\n")
set(user env QRV_REGISTRY_ROOT=${registry} XDG_DATA_HOME=${PREFIX}/home/data DISPLAY= WAYLAND_DISPLAY=)
foreach(launcher qrvpedit quorv4)
  execute_process(COMMAND ${user} ${PREFIX}/${BINDIR}/${launcher}
                  RESULT_VARIABLE started OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT started EQUAL 0)
    message(FATAL_ERROR "the ${launcher} launcher failed (${started}): ${out} ${err}")
  endif()
  file(READ ${values} text)
  if(NOT text MATCHES "sz\tFull Path\t${folder}\n" OR NOT text MATCHES "dword\tFirst Start\t0\n")
    message(FATAL_ERROR "the ${launcher} launcher did not record ${folder} beside the other values: ${text}")
  endif()
  if(launcher STREQUAL quorv4 AND NOT IS_DIRECTORY ${PREFIX}/home/data/quorv4/universe)
    message(FATAL_ERROR "the game did not start in the user's universe folder: ${err}")
  endif()
  file(WRITE ${values} "sz\tFull Path\t${BUILD}/install\ndword\tFirst Start\t0\n")
endforeach()
list_install(after)
if(NOT before STREQUAL after)
  list(REMOVE_ITEM after ${before})
  message(FATAL_ERROR "the programs wrote in the installation: ${after}")
endif()

# A settings folder that cannot be made: the reason goes to the desktop's message tool.
file(WRITE ${PREFIX}/not-a-folder "")
file(MAKE_DIRECTORY ${PREFIX}/tools)
file(WRITE ${PREFIX}/tools/zenity "#!/bin/sh\nprintf '%s\\n' \"$@\" > ${PREFIX}/told.txt\n")
file(CHMOD ${PREFIX}/tools/zenity PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(COMMAND env QRV_REGISTRY_ROOT=${PREFIX}/not-a-folder/registry XDG_DATA_HOME=${PREFIX}/home/data
                        DISPLAY= WAYLAND_DISPLAY= PATH=${PREFIX}/tools:$ENV{PATH} ${PREFIX}/${BINDIR}/quorv4
                RESULT_VARIABLE started ERROR_VARIABLE err)
if(started EQUAL 0 OR NOT EXISTS ${PREFIX}/told.txt)
  message(FATAL_ERROR "a registry that cannot be written was not told (${started}): ${err}")
endif()
file(READ ${PREFIX}/told.txt told)
if(NOT told MATCHES "--title=Quorv4" OR NOT told MATCHES "settings folder ${PREFIX}/not-a-folder/registry")
  message(FATAL_ERROR "the message window said: ${told}")
endif()
file(REMOVE_RECURSE ${PREFIX})
