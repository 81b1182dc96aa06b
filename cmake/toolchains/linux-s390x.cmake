# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Linux on s390x (64-bit, big-endian), cross-built with Debian's compilers
# and run under qemu's user-mode emulator.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(GCDLCM_CROSS_TRIPLET s390x-linux-gnu)
set(GCDLCM_DEBIAN_ARCH s390x)
# The Debian packages that hold the compiler.
set(GCDLCM_CROSS_PACKAGES g++-s390x-linux-gnu)
set(GCDLCM_QEMU qemu-s390x-static)
# The oldest processors that a program of this architecture is promised to
# run on, as qemu names its models; the tests run under each of them.
set(GCDLCM_QEMU_CPUS z900)
set(GCDLCM_OLDEST_PROCESSOR
    "z/Architecture (IBM zSeries 900)")
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
