# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# 64-bit Windows console programs, cross-built with Debian's mingw-w64
# compilers for x86-64 and run under Wine.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(GCDLCM_MINGW_PREFIX x86_64-w64-mingw32)
set(GCDLCM_KINDS msi zip)
set(GCDLCM_DOWNLOAD_NAME win64)
set(GCDLCM_MSI_ARCH x64)
set(GCDLCM_CROSS_DEBIAN_PACKAGES g++-mingw-w64-x86-64-posix
    binutils-mingw-w64-x86-64)
# Wine's 64-bit loader (wine64): started through the 32-bit one, a 64-bit
# program runs as a child of it, a second process on its console.
set(GCDLCM_WINE /usr/lib/wine/wine64)
set(GCDLCM_PE_FORMAT pei-x86-64)
# The compiler's default -march is x86-64: the program, its static runtime
# included, uses SSE2 and no later extension.
set(GCDLCM_OLDEST_PROCESSOR
    "x86-64 (AMD Athlon 64 and Opteron, Intel Pentium 4 with EM64T)")
include(${CMAKE_CURRENT_LIST_DIR}/common/mingw.cmake)
