# Run by cpack on the staged tree before it packs: every folder 0755, every program 0755, every
# other file 0644, whatever the packer's umask made of them (the package records the modes it
# finds, and folders that cpack or the install made under umask 077 were 0700, leaving the
# installed /usr/lib/games unreadable to every other user). A program is a file its owner may
# run; links keep their own.
set(staged "${CPACK_TEMPORARY_DIRECTORY}")
if(NOT IS_DIRECTORY "${staged}")
  message(FATAL_ERROR "no staged tree to set the modes of: '${staged}'")
endif()
foreach(step "-type;d;-exec;chmod;0755"
             "-type;f;-perm;-u+x;-exec;chmod;0755"
             "-type;f;!;-perm;-u+x;-exec;chmod;0644")
  execute_process(COMMAND find "${staged}" ${step} {} + RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "the modes of the staged tree ${staged} could not be set")
  endif()
endforeach()
