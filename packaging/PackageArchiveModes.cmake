# Run by cpack on the package it made: the members of the Debian archive (debian-binary and the
# two tar files) carry in their headers the modes their files had on disk, which the packer's
# umask made; they are set to 0644, as dpkg-deb writes them, so that every packer's package is
# the same bytes. A member's header is 60 bytes: the mode is 8 bytes at 40, the size 10 at 48.
foreach(deb ${CPACK_PACKAGE_FILES})
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  file(SIZE "${deb}" total)
  set(at 8)  # after "!<arch>\n"
  while(at LESS total)
    file(READ "${deb}" header OFFSET ${at} LIMIT 60)
    string(SUBSTRING "${header}" 48 10 size)
    string(STRIP "${size}" size)
    if(NOT size MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${deb}: no archive member at ${at}")
    endif()
    math(EXPR mode_at "${at} + 40")
    execute_process(COMMAND sh -c "printf '100644  ' | dd of=\"$1\" bs=1 seek=$2 conv=notrunc status=none" sh
                            "${deb}" ${mode_at} RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "${deb}: the mode of the member at ${at} could not be set")
    endif()
    math(EXPR at "${at} + 60 + ${size} + ${size} % 2")
  endwhile()
endforeach()
