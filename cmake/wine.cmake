# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Runs the programs of a Windows build under Wine: a prefix inside the build
# tree, and one script that sets Wine's environment for every command that
# uses it, which CTest puts in front of every test program.

find_program(GCDLCM_WINE wine REQUIRED)
find_program(GCDLCM_WINESERVER wineserver REQUIRED)
find_program(GCDLCM_WINEBOOT wineboot REQUIRED)
set(GCDLCM_WINEPREFIX ${PROJECT_BINARY_DIR}/wineprefix)
set(GCDLCM_WINE_ENV ${PROJECT_BINARY_DIR}/wine-env)

configure_file(${PROJECT_SOURCE_DIR}/tests/wine/wine-env.in ${GCDLCM_WINE_ENV}
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                   GROUP_EXECUTE WORLD_READ WORLD_EXECUTE
  @ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR ${GCDLCM_WINE_ENV} ${GCDLCM_WINE})
