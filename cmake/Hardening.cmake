# The distribution's hardening for every program of the build, as Debian builds its own games:
# the flags dpkg-buildflags gives with all its hardening features (fortified C library calls,
# the stack protector, format checks, read-only relocations bound at start-up), without its
# choice of optimisation and debugging information, which stays the build type's, and with
# the source folder's paths mapped away. The Debian
# package is made from this build. Sanitizer and fuzzing builds go without (their own checks
# stand in), as does a Debug build (fortifying needs an optimised build); QRV_HARDENING=OFF
# builds without, to measure what it costs.
option(QRV_HARDENING "Build with the distribution's hardening flags (dpkg-buildflags)" ON)
find_program(QRV_DPKG_BUILDFLAGS dpkg-buildflags)
if(QRV_HARDENING AND QRV_DPKG_BUILDFLAGS AND NOT QRV_WITH_FUZZ AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize"
   AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(QRV_HARDENING_FLAGS)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${QRV_DPKG_BUILDFLAGS} --get ${kind}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(g|O)|prefix-map=")
    if(kind STREQUAL "LDFLAGS")
      add_link_options(${flags})
    else()
      add_compile_options(${flags})
    endif()
    list(APPEND QRV_HARDENING_FLAGS ${flags})
  endforeach()
  # dpkg-buildflags maps the folder it was run in, which is nobody's: the source and build
  # folders are mapped instead, so that the programs hold no path of the checkout and a package
  # built in other folders is the same bytes. The compiler tries the last map first: the build
  # folder's, which may lie inside the source folder and is where the compiler runs.
  set(maps -ffile-prefix-map=${CMAKE_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=build)
  add_compile_options(${maps})
  list(APPEND QRV_HARDENING_FLAGS ${maps})
  message(STATUS "Hardening: ${QRV_HARDENING_FLAGS}")
else()
  message(STATUS "Hardening: off")
endif()
