# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Runs the programs of a Windows build under Wine: a prefix inside the build
# tree and a wrapper that CTest puts in front of every test program.

find_program(GCDLCM_WINE wine REQUIRED)
find_program(GCDLCM_WINESERVER wineserver REQUIRED)
find_program(GCDLCM_WINEBOOT wineboot REQUIRED)
set(GCDLCM_WINEPREFIX ${PROJECT_BINARY_DIR}/wineprefix)

foreach(script wine-run wine-session)
  configure_file(${PROJECT_SOURCE_DIR}/tests/wine/${script}.in
    ${PROJECT_BINARY_DIR}/${script}
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                     GROUP_EXECUTE WORLD_READ WORLD_EXECUTE
    @ONLY)
endforeach()

set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run)
