# Installs the build into PREFIX and checks what lands where (the launchers in BINDIR, the install
# folder FOLDER); then starts the editor's launcher with a registry of its own, which records the
# installed folder and starts the editor from it.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
set(folder ${PREFIX}/${FOLDER})
foreach(f ${BINDIR}/quorv4 ${BINDIR}/qrvpedit ${FOLDER}/Quorv4 ${FOLDER}/QRVPEdit ${FOLDER}/qrvinstall
          ${FOLDER}/players.qdt ${FOLDER}/states.qdt ${FOLDER}/pictures/bmp136.bmp
          ${FOLDER}/pictures/editor/bmp130.bmp ${FOLDER}/help/index.html
          share/applications/quorv4.desktop share/applications/qrvpedit.desktop
          share/icons/hicolor/48x48/apps/quorv4.png share/icons/hicolor/256x256/apps/qrvpedit.png
          share/metainfo/org.quorv4.quorv4.metainfo.xml share/metainfo/org.quorv4.qrvpedit.metainfo.xml
          share/man/man6/quorv4.6.gz share/man/man6/qrvpedit.6.gz
          share/doc/quorv4/copyright share/doc/quorv4/changelog.gz)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "missing after install: ${f}")
  endif()
endforeach()
if(EXISTS ${folder}/universe)
  message(FATAL_ERROR "the build's universe folder was installed")
endif()
foreach(entry quorv4 qrvpedit)
  file(READ ${PREFIX}/share/applications/${entry}.desktop text)
  if(NOT text MATCHES "\nExec=${PREFIX}/${BINDIR}/${entry}\n" OR NOT text MATCHES "\nIcon=${entry}\n")
    message(FATAL_ERROR "${entry}.desktop does not start or show ${entry}")
  endif()
endforeach()
file(READ ${PREFIX}/share/icons/hicolor/48x48/apps/quorv4.png head LIMIT 8 HEX)
if(NOT head STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "quorv4.png is no PNG")
endif()

set(registry ${PREFIX}/registry)
execute_process(COMMAND env QRV_REGISTRY_ROOT=${registry} DISPLAY= ${PREFIX}/${BINDIR}/qrvpedit
                RESULT_VARIABLE started OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT started EQUAL 0)
  message(FATAL_ERROR "the editor's launcher failed (${started}): ${out} ${err}")
endif()
file(READ "${registry}/HKEY_LOCAL_MACHINE/software/marrowick software/the vennick edition/values.txt" values)
if(NOT values MATCHES "Full Path\t${folder}")
  message(FATAL_ERROR "the launcher did not record ${folder}: ${values}")
endif()
file(REMOVE_RECURSE ${PREFIX})
