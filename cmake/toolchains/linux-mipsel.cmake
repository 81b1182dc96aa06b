# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Linux on mipsel (32-bit, little-endian), cross-built with Debian's
# compilers and run under qemu's user-mode emulator.
set(CMAKE_SYSTEM_PROCESSOR mips)
set(GCDLCM_CROSS_TRIPLET mipsel-linux-gnu)
set(GCDLCM_DEBIAN_ARCH mipsel)
# The Debian packages that hold the compiler.
set(GCDLCM_CROSS_PACKAGES g++-mipsel-linux-gnu)
set(GCDLCM_QEMU qemu-mipsel-static)
# The oldest processors that a program of this architecture is promised to
# run on, as qemu names its models; the tests run under each of them.
set(GCDLCM_QEMU_CPUS 24Kf)
set(GCDLCM_OLDEST_PROCESSOR
    "MIPS32 release 2 with a floating-point unit (MIPS 24Kf)")
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
