# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# 32-bit Windows console programs, cross-built with Debian's mingw-w64
# compilers for i686 and run under Wine.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(GCDLCM_MINGW_PREFIX i686-w64-mingw32)
set(GCDLCM_KINDS msi zip)
set(GCDLCM_DOWNLOAD_NAME win32)
set(GCDLCM_MSI_ARCH x86)
set(GCDLCM_CROSS_DEBIAN_PACKAGES g++-mingw-w64-i686-posix
    binutils-mingw-w64-i686)
# Wine's loader of the program's own bitness (wine32, an i386 package).
set(GCDLCM_WINE /usr/lib/wine/wine)
set(GCDLCM_PE_FORMAT pei-i386)
# The compiler's default -march is pentiumpro: the program, its static
# runtime included, has no MMX or SSE instruction.
set(GCDLCM_OLDEST_PROCESSOR "i686 (Pentium Pro, Pentium II)")
include(${CMAKE_CURRENT_LIST_DIR}/common/mingw.cmake)
