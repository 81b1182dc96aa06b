# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# GoogleTest for the unit tests. A cross build compiles it from the sources
# Debian ships, since the installed libraries are for the build machine.

if(CMAKE_CROSSCOMPILING)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  add_subdirectory(${GCDLCM_GOOGLETEST_SOURCE} googletest EXCLUDE_FROM_ALL)
  # Its speed plays no part in a test's verdict, and without optimisation
  # it builds in less than half the time, once for each architecture.
  target_compile_options(gtest PRIVATE -O0)
  target_compile_options(gtest_main PRIVATE -O0)
  if(WASI)
    # WASI has neither exceptions, which GoogleTest's own flags turn on,
    # nor the dup and mkstemp that capturing standard output and error
    # takes (cmake/toolchains/common/wasi.cmake).
    target_compile_options(gtest PRIVATE -fno-exceptions)
    target_compile_options(gtest_main PRIVATE -fno-exceptions)
    target_compile_definitions(gtest PUBLIC GTEST_HAS_EXCEPTIONS=0
                                            GTEST_HAS_STREAM_REDIRECTION=0)
  endif()
  if(NOT TARGET GTest::gtest_main)
    add_library(GTest::gtest_main ALIAS gtest_main)
  endif()
else()
  find_package(GTest REQUIRED)
endif()

include(GoogleTest)

# The emulators that run the target's programs, as "SUFFIX=COMMAND" items: a
# test runs under each, and its name carries the SUFFIX. The first is
# CMAKE_CROSSCOMPILING_EMULATOR (none in a native build), with no suffix;
# each further processor that a toolchain promises runs the tests again
# under qemu's model of it, with the suffix "@MODEL".
if(CMAKE_CROSSCOMPILING_EMULATOR)
  list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " emulator)
  set(GCDLCM_EMULATORS "=${emulator}")
else()
  set(GCDLCM_EMULATORS "=")
endif()
set(further_cpus ${GCDLCM_QEMU_CPUS})
list(POP_FRONT further_cpus)
foreach(cpu IN LISTS further_cpus)
  list(APPEND GCDLCM_EMULATORS
       "@${cpu}=${GCDLCM_QEMU} -cpu ${cpu} -L ${GCDLCM_TARGET_ROOT}")
endforeach()

# Adds the unit test executable `name` built from `sources` and linked with the
# libraries that follow LIBRARIES. In a cross build it is linked as the
# program is, so that it needs none of the target's libraries under the
# emulator.
function(gcdlcm_add_unit_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gtest_main)
  gcdlcm_set_warnings(${name})
  if(NOT CMAKE_CROSSCOMPILING)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
    return()
  endif()
  gcdlcm_link_program(${name})
  # One test a program and processor: under an emulator, listing the cases
  # would start each program once more, and each case would start it again.
  foreach(variant IN LISTS GCDLCM_EMULATORS)
    string(REGEX MATCH "^([^=]*)=(.*)$" matched "${variant}")
    separate_arguments(emulator UNIX_COMMAND "${CMAKE_MATCH_2}")
    add_test(NAME ${name}${CMAKE_MATCH_1}
             COMMAND ${emulator} $<TARGET_FILE:${name}>)
    if(WIN32)
      set_tests_properties(${name}${CMAKE_MATCH_1} PROPERTIES
                           FIXTURES_REQUIRED wine)
    endif()
  endforeach()
endfunction()

# Adds one test for each case of the end-to-end suite `harness` and each
# emulator, listed when CTest starts, so that the cases run in parallel. Each
# runs the program of this build under its emulator, if it has one.
function(gcdlcm_add_e2e_tests harness)
  set(environment "GCDLCM_PROGRAM=$<TARGET_FILE:gcdlcm>")
  if(WIN32)
    list(APPEND environment "GCDLCM_SYSTEM=windows")
    set(fixture wine)
  elseif(WASI)
    list(APPEND environment "GCDLCM_SYSTEM=wasi")
  endif()
  set(listing ${CMAKE_CURRENT_BINARY_DIR}/e2e_tests.cmake)
  file(GENERATE OUTPUT ${listing} CONTENT "
set(harness [==[${harness}]==])
set(environment [==[${environment}]==])
set(emulators [==[${GCDLCM_EMULATORS}]==])
set(fixture [==[${fixture}]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/e2e-tests.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${listing})
endfunction()
