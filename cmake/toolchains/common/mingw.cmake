# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# What every Windows toolchain of the project shares, once the file of an
# architecture has named its processor, its mingw-w64 prefix and the rest of
# its facts: Debian's mingw-w64 compilers and binutils of that prefix, and
# the target's root where they keep its libraries and headers.
set(CMAKE_SYSTEM_NAME Windows)

# The POSIX thread model: GoogleTest needs std::mutex.
set(CMAKE_C_COMPILER ${GCDLCM_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${GCDLCM_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${GCDLCM_MINGW_PREFIX}-windres)
set(CMAKE_OBJDUMP ${GCDLCM_MINGW_PREFIX}-objdump)
set(CMAKE_STRIP ${GCDLCM_MINGW_PREFIX}-strip)

set(GCDLCM_TARGET_ROOT /usr/${GCDLCM_MINGW_PREFIX})
include(${CMAKE_CURRENT_LIST_DIR}/target-root.cmake)
