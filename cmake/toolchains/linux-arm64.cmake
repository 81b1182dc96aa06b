# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Linux on arm64, cross-built with Debian's compilers and run under qemu's
# user-mode emulator.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(GCDLCM_CROSS_TRIPLET aarch64-linux-gnu)
set(GCDLCM_DEBIAN_ARCH arm64)
# The Debian packages that hold the compiler.
set(GCDLCM_CROSS_PACKAGES g++-aarch64-linux-gnu)
set(GCDLCM_QEMU qemu-aarch64-static)
# The oldest processors that a program of this architecture is promised to
# run on, as qemu names its models; the tests run under each of them.
set(GCDLCM_QEMU_CPUS cortex-a53)
set(GCDLCM_OLDEST_PROCESSOR
    "ARMv8.0-A (Cortex-A53: the Raspberry Pi 3)")
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
