# libsodium: the hashes and signatures of saves and updates (PkgConfig::SODIUM).
find_package(PkgConfig REQUIRED)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)

# One library per folder: every .cpp directly in the folder is one object of it.
# Sub-folders (such as platform/wx) declare their own targets.
function(qrv_library name)
  cmake_parse_arguments(Q "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    # A folder whose first file has not been written yet links as nothing.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    if(Q_DEPS)
      target_link_libraries(${name} INTERFACE ${Q_DEPS})
    endif()
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  if(Q_DEPS)
    target_link_libraries(${name} PUBLIC ${Q_DEPS})
  endif()
endfunction()

# One test program per library folder: tests/<name>/*.cpp, discovered by CTest.
function(qrv_test name)
  cmake_parse_arguments(Q "" "" "DEPS;LABELS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(test_${name} ${srcs})
  target_link_libraries(test_${name} PRIVATE ${Q_DEPS} GTest::gtest GTest::gtest_main)
  # The tests' own files are no part of the programs: they go without the C library's fortified
  # calls (cmake/Hardening.cmake), which would have them check every result of their scratch
  # folders' clean-up; the code under test keeps its hardening.
  target_compile_options(test_${name} PRIVATE -U_FORTIFY_SOURCE)
  target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  if(Q_LABELS)
    gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${Q_LABELS}")
  else()
    gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
