# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# The toolchain file of the presets that build for an architecture: it reads
# the toolchain file of the architecture that GCDLCM_ARCH names,
# cmake/toolchains/GCDLCM_ARCH.cmake, and stops with one line where there is
# none, or where its compiler is not installed.

# CMake reads this file again in each of its checks, which get GCDLCM_ARCH
# from the project.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GCDLCM_ARCH)

set(gcdlcm_toolchains ${CMAKE_CURRENT_LIST_DIR}/toolchains)
if(NOT GCDLCM_ARCH OR NOT EXISTS ${gcdlcm_toolchains}/${GCDLCM_ARCH}.cmake)
  file(GLOB names RELATIVE ${gcdlcm_toolchains} ${gcdlcm_toolchains}/*.cmake)
  list(TRANSFORM names REPLACE "\\.cmake$" "")
  list(JOIN names " " names)
  if(GCDLCM_ARCH)
    set(said "GCDLCM_ARCH is ${GCDLCM_ARCH}, which is no architecture")
  else()
    set(said "GCDLCM_ARCH is not set")
  endif()
  # message(NOTICE) writes one line as it is; FATAL_ERROR would wrap it.
  message(NOTICE "${said}: set it to one of ${names}")
  message(FATAL_ERROR "no architecture")
endif()

include(${gcdlcm_toolchains}/${GCDLCM_ARCH}.cmake)

# A compiler that is missing is one that scripts/install-deps installs, from
# the packages the toolchain file names.
find_program(gcdlcm_compiler ${CMAKE_CXX_COMPILER} NO_CACHE)
if(NOT gcdlcm_compiler)
  list(JOIN GCDLCM_CROSS_DEBIAN_PACKAGES " " packages)
  message(NOTICE "cmake/toolchains/${GCDLCM_ARCH}.cmake: the compiler "
                 "${CMAKE_CXX_COMPILER} is not installed: run "
                 "scripts/install-deps, which installs ${packages}")
  message(FATAL_ERROR "no compiler")
endif()
