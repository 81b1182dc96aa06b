# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# How the programs of the build are linked. GCDLCM_STATIC links each of them
# statically: on Windows with -static, so that the program carries its C++
# runtime and runs on a bare system; on Linux as a static PIE, so that a
# downloaded program gets address-space randomisation as a packaged one
# does. Where the toolchain has no static PIE start file, the program is
# linked with plain -static, and configuring says so.

include(CheckLinkerFlag)

if(WASI)
  # wasm-ld links every module statically: there is nothing to ask for.
elseif(GCDLCM_STATIC AND NOT WIN32)
  check_linker_flag(CXX -static-pie GCDLCM_HAS_STATIC_PIE)
  if(GCDLCM_HAS_STATIC_PIE)
    set(GCDLCM_STATIC_FORM static-pie)
    # Every object of a static PIE, libraries included, is position
    # independent.
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  else()
    set(GCDLCM_STATIC_FORM static)
    message(STATUS "${CMAKE_CXX_COMPILER} cannot link a static PIE: the "
                   "programs are linked with -static")
  endif()
elseif(GCDLCM_STATIC)
  set(GCDLCM_STATIC_FORM static)
endif()

# Links the program `target` as GCDLCM_STATIC says.
function(gcdlcm_link_program target)
  if(GCDLCM_STATIC_FORM STREQUAL "static-pie")
    target_link_options(${target} PRIVATE -static-pie)
  elseif(GCDLCM_STATIC_FORM STREQUAL "static")
    target_link_options(${target} PRIVATE -static)
  endif()
endfunction()
