# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Linux on mips64el (64-bit, little-endian), cross-built with Debian's
# compilers and run under qemu's user-mode emulator.
set(CMAKE_SYSTEM_PROCESSOR mips64)
set(GCDLCM_CROSS_TRIPLET mips64el-linux-gnuabi64)
set(GCDLCM_DEBIAN_ARCH mips64el)
# The Debian packages that hold the compiler.
set(GCDLCM_CROSS_PACKAGES g++-mips64el-linux-gnuabi64)
set(GCDLCM_QEMU qemu-mips64el-static)
# The oldest processors that a program of this architecture is promised to
# run on, as qemu names its models; the tests run under each of them.
set(GCDLCM_QEMU_CPUS 5KEf)
set(GCDLCM_OLDEST_PROCESSOR
    "MIPS64 release 2 with a floating-point unit (MIPS 5KEf)")
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
