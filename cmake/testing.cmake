# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# GoogleTest for the unit tests. A cross build compiles it from the sources
# Debian ships, since the installed libraries are for the build machine.

if(CMAKE_CROSSCOMPILING)
  set(GCDLCM_GOOGLETEST_SOURCE "/usr/src/googletest"
      CACHE PATH "GoogleTest sources to build for the target")
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  add_subdirectory(${GCDLCM_GOOGLETEST_SOURCE} googletest EXCLUDE_FROM_ALL)
  if(NOT TARGET GTest::gtest_main)
    add_library(GTest::gtest_main ALIAS gtest_main)
  endif()
else()
  find_package(GTest REQUIRED)
endif()

include(GoogleTest)

# Adds the unit test executable `name` built from `sources` and linked with the
# libraries that follow LIBRARIES.
function(gcdlcm_add_unit_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gtest_main)
  gcdlcm_set_warnings(${name})
  if(CMAKE_CROSSCOMPILING)
    # One test a program: listing the cases would start each one more time.
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine)
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
  endif()
endfunction()
