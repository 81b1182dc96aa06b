# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# What every Windows toolchain of the project shares: Debian's mingw-w64
# compilers and binutils of a prefix, and the target's root where they keep
# its libraries and headers. Each file cmake/toolchains/windows-NAME.cmake is
# one architecture and states all of its facts, then includes this file:
#   CMAKE_SYSTEM_PROCESSOR   the processor, as CMake names it
#   GCDLCM_MINGW_PREFIX      the prefix of Debian's mingw-w64 tools
#   GCDLCM_KINDS             the package kinds it gets (folders of packaging/)
#   GCDLCM_DOWNLOAD_NAME     its name in the ZIP's and the MSI's file names
#                            and the ZIP's folder
#   GCDLCM_MSI_ARCH          the MSI's architecture as wixl names it: x64, x86
#   GCDLCM_CROSS_DEBIAN_PACKAGES
#                            the Debian packages of its compiler and binutils
#   GCDLCM_WINE              Wine's loader of the program's own bitness
#   GCDLCM_PE_FORMAT         objdump's name of the program's format
#   GCDLCM_OLDEST_PROCESSOR  the oldest processor it runs on, in words
set(CMAKE_SYSTEM_NAME Windows)
# A Windows program carries its icon, which the build draws of its SVG
# (cmake/windows-icon.cmake) with these tools.
list(APPEND GCDLCM_CROSS_DEBIAN_PACKAGES librsvg2-bin icoutils)

# The POSIX thread model: GoogleTest needs std::mutex.
set(CMAKE_C_COMPILER ${GCDLCM_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${GCDLCM_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${GCDLCM_MINGW_PREFIX}-windres)
set(CMAKE_OBJDUMP ${GCDLCM_MINGW_PREFIX}-objdump)
set(CMAKE_STRIP ${GCDLCM_MINGW_PREFIX}-strip)

set(GCDLCM_TARGET_ROOT /usr/${GCDLCM_MINGW_PREFIX})
include(${CMAKE_CURRENT_LIST_DIR}/target-root.cmake)
