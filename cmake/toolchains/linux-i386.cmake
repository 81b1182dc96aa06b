# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Linux on i386, cross-built with Debian's compilers and run under qemu's
# user-mode emulator. Debian's i386 is the i686 instruction set.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(GCDLCM_CROSS_TRIPLET i686-linux-gnu)
set(GCDLCM_DEBIAN_ARCH i386)
# The Debian packages that hold the compiler.
set(GCDLCM_CROSS_PACKAGES g++-i686-linux-gnu)
set(GCDLCM_QEMU qemu-i386-static)
# The oldest processors that a program of this architecture is promised to
# run on, as qemu names its models; the tests run under each of them.
set(GCDLCM_QEMU_CPUS pentium2)
set(GCDLCM_OLDEST_PROCESSOR
    "i686 (Pentium Pro, Pentium II)")
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
