# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Runs the programs of a Windows build under Wine: a prefix inside the build
# tree, and one script that sets Wine's environment for every command that
# uses it, which CTest puts in front of every test program. The programs
# start through the Wine loader of their own bitness, which the toolchain
# file names (GCDLCM_WINE): the `wine` command starts the 32-bit loader
# whenever wine32 is installed, and it would start a 64-bit program as a
# child of its own, a second process on the program's console.

if(NOT GCDLCM_WINE)
  message(FATAL_ERROR "cmake/toolchains/${GCDLCM_ARCH}.cmake names no "
                      "Wine loader (GCDLCM_WINE)")
endif()
if(NOT EXISTS ${GCDLCM_WINE})
  message(FATAL_ERROR "${GCDLCM_WINE}, the Wine loader that this build's "
                      "tests need, is not installed (scripts/install-deps)")
endif()
find_program(GCDLCM_WINESERVER wineserver REQUIRED)
set(GCDLCM_WINEPREFIX ${PROJECT_BINARY_DIR}/wineprefix)
set(GCDLCM_WINE_ENV ${PROJECT_BINARY_DIR}/wine-env)

configure_file(${PROJECT_SOURCE_DIR}/tests/wine/wine-env.in ${GCDLCM_WINE_ENV}
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                   GROUP_EXECUTE WORLD_READ WORLD_EXECUTE
  @ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR ${GCDLCM_WINE_ENV} ${GCDLCM_WINE})
