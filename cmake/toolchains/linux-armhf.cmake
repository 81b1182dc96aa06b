# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Linux on armhf: 32-bit ARM, ARMv7-A, hard-float. Cross-built with Debian's
# compilers and run under qemu's user-mode emulator.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(GCDLCM_CROSS_TRIPLET arm-linux-gnueabihf)
set(GCDLCM_DEBIAN_ARCH armhf)
# The Debian packages that hold the compiler.
set(GCDLCM_CROSS_PACKAGES g++-arm-linux-gnueabihf)
set(GCDLCM_QEMU qemu-arm-static)
# The oldest processors that a program of this architecture is promised to
# run on, as qemu names its models; the tests run under each of them.
set(GCDLCM_QEMU_CPUS cortex-a8)
set(GCDLCM_OLDEST_PROCESSOR
    "ARMv7-A (Cortex-A8)")
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
