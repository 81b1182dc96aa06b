# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Cross-builds 32-bit Windows console programs with Debian's mingw-w64 i686
# compilers.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(GCDLCM_MINGW_PREFIX i686-w64-mingw32)
# The POSIX thread model: GoogleTest needs std::mutex.
set(CMAKE_C_COMPILER ${GCDLCM_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${GCDLCM_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${GCDLCM_MINGW_PREFIX}-windres)
set(CMAKE_OBJDUMP ${GCDLCM_MINGW_PREFIX}-objdump)
set(CMAKE_STRIP ${GCDLCM_MINGW_PREFIX}-strip)
set(GCDLCM_CROSS_PACKAGES g++-mingw-w64-i686 binutils-mingw-w64-i686)
set(GCDLCM_WINE wine)
set(GCDLCM_PACKAGES zip)
set(GCDLCM_DOWNLOAD_NAME win32)
set(GCDLCM_OLDEST_PROCESSOR "i686")

set(GCDLCM_TARGET_ROOT /usr/${GCDLCM_MINGW_PREFIX})
include(${CMAKE_CURRENT_LIST_DIR}/common/target-root.cmake)
