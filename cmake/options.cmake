# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Every option of the build, with its purpose, and which go together. The
# presets compose them; cmake/settings.cmake turns them into flags.

# The tests are for the project's own developers: a build that includes this
# project in another one, or that asks for none, needs no GoogleTest.
option(GCDLCM_BUILD_TESTS "Build the tests (needs GoogleTest)"
       ${PROJECT_IS_TOP_LEVEL})
option(GCDLCM_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)
set(GCDLCM_KIND "" CACHE STRING
    "The package that the package target makes: one of the kinds in \
packaging/ (none by default)")
file(GLOB package_kind_facts ${PROJECT_SOURCE_DIR}/packaging/*/kind.cmake)
set(package_kinds)
foreach(facts IN LISTS package_kind_facts)
  get_filename_component(folder ${facts} DIRECTORY)
  get_filename_component(kind ${folder} NAME)
  list(APPEND package_kinds ${kind})
endforeach()
set_property(CACHE GCDLCM_KIND PROPERTY STRINGS "" ${package_kinds})
# The package preset, whose build is for its package target, sets
# GCDLCM_KIND_REQUIRED: there a kind must be named.
option(GCDLCM_KIND_REQUIRED "Stop unless GCDLCM_KIND names a kind" OFF)
if(GCDLCM_KIND_REQUIRED AND NOT GCDLCM_KIND)
  list(JOIN package_kinds " " kinds)
  # message(NOTICE) writes one line as it is; FATAL_ERROR would wrap it.
  message(NOTICE "GCDLCM_KIND is not set: set it to one of ${kinds}")
  message(FATAL_ERROR "no package kind")
endif()
if(GCDLCM_KIND AND NOT GCDLCM_KIND IN_LIST package_kinds)
  list(JOIN package_kinds ", " kinds)
  message(FATAL_ERROR "GCDLCM_KIND is one of ${kinds}, or empty, "
                      "not ${GCDLCM_KIND}")
endif()
# A package that stands alone, and every Windows program, which must run on
# a bare system, carry their C and C++ runtimes; a package that a package
# manager installs uses the system's libraries. The kind's facts say which
# it is (gcdlcm_KIND_static); read here, they serve its module too
# (cmake/packaging.cmake).
set(static_by_default OFF)
if(GCDLCM_KIND)
  include(${PROJECT_SOURCE_DIR}/packaging/${GCDLCM_KIND}/kind.cmake)
  set(static_by_default ${gcdlcm_${GCDLCM_KIND}_static})
endif()
if(WIN32)
  set(static_by_default ON)
endif()
option(GCDLCM_STATIC "Link the programs statically (a static PIE on Linux)"
       ${static_by_default})
option(GCDLCM_HARDENED
       "On Linux, build with Debian's hardening: stack protector, \
fortified calls, full RELRO"
       OFF)
option(GCDLCM_SANITIZERS
       "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(GCDLCM_COVERAGE "Instrument the build for line and branch coverage (gcc)"
       OFF)
option(GCDLCM_BUILD_FUZZER "Build the libFuzzer target (needs clang)" OFF)
if(CMAKE_CROSSCOMPILING)
  set(GCDLCM_GOOGLETEST_SOURCE "/usr/src/googletest"
      CACHE PATH "GoogleTest sources to build for the target")
  set(GCDLCM_E2E_HARNESS_DIR "${PROJECT_BINARY_DIR}/tests/e2e/host"
      CACHE PATH
      "Where the end-to-end harness, a program for the build machine, is \
built; cross builds that name one folder share it")
endif()

if(GCDLCM_SANITIZERS AND GCDLCM_STATIC)
  message(FATAL_ERROR "the sanitizers need the shared C library: "
                      "GCDLCM_SANITIZERS needs GCDLCM_STATIC=OFF")
endif()
