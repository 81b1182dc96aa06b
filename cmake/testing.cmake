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

# The further processors that a toolchain file promises, beyond the first,
# which CMAKE_CROSSCOMPILING_EMULATOR runs: every test of the target's code
# runs again under qemu's model of each, with the suffix "@MODEL".
set(GCDLCM_FURTHER_CPUS ${GCDLCM_QEMU_CPUS})
list(POP_FRONT GCDLCM_FURTHER_CPUS)

# Sets `variable` to the command that runs a target's program under qemu's
# model `cpu`, as a list.
function(gcdlcm_qemu_command variable cpu)
  set(${variable} ${GCDLCM_QEMU} -cpu ${cpu} -L ${GCDLCM_TARGET_ROOT}
      PARENT_SCOPE)
endfunction()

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
  # One test a program and processor, not one a case: listing the cases
  # would run each program under the emulator when CTest starts (under Wine
  # before the fixture that starts its server), and each case would start
  # the emulator again. CTest puts the target's emulator in front of it.
  add_test(NAME ${name} COMMAND ${name})
  foreach(cpu IN LISTS GCDLCM_FURTHER_CPUS)
    gcdlcm_qemu_command(qemu ${cpu})
    add_test(NAME ${name}@${cpu} COMMAND ${qemu} $<TARGET_FILE:${name}>)
  endforeach()
  if(WIN32)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine)
  endif()
endfunction()

# Adds a test "e2e.CASE" for each case of the end-to-end harness, the
# executable target `harness`, which CTest lists when it starts, so that the
# cases run in parallel; in a cross build, "e2e.CASE@MODEL" as well for each
# further processor. The harness runs on this machine; its arguments are the
# command that starts this build's program, under the program's emulator if
# it has one.
function(gcdlcm_add_e2e_tests harness)
  set(properties)
  if(WIN32)
    list(APPEND properties ENVIRONMENT GCDLCM_SYSTEM=windows
         FIXTURES_REQUIRED wine)
  elseif(WASI)
    list(APPEND properties ENVIRONMENT GCDLCM_SYSTEM=wasi)
  endif()
  set(program $<TARGET_FILE:gcdlcm>)
  set(emulator $<TARGET_PROPERTY:gcdlcm,CROSSCOMPILING_EMULATOR>)
  # The parameters' names are the cases' names ("NO_PRETTY_VALUES").
  gtest_discover_tests(${harness} TEST_PREFIX e2e. NO_PRETTY_VALUES
                       EXTRA_ARGS ${emulator} ${program}
                       PROPERTIES ${properties} DISCOVERY_MODE PRE_TEST)
  foreach(cpu IN LISTS GCDLCM_FURTHER_CPUS)
    gcdlcm_qemu_command(qemu ${cpu})
    gtest_discover_tests(${harness} TEST_PREFIX e2e. TEST_SUFFIX @${cpu}
                         NO_PRETTY_VALUES EXTRA_ARGS ${qemu} ${program}
                         PROPERTIES ${properties} DISCOVERY_MODE PRE_TEST)
  endforeach()
endfunction()
