# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Linux on ppc64el (64-bit, little-endian), cross-built with Debian's
# compilers and run under qemu's user-mode emulator.
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(GCDLCM_CROSS_TRIPLET powerpc64le-linux-gnu)
set(GCDLCM_DEBIAN_ARCH ppc64el)
# The Debian packages that hold the compiler.
set(GCDLCM_CROSS_PACKAGES g++-powerpc64le-linux-gnu)
set(GCDLCM_QEMU qemu-ppc64le-static)
# The oldest processors that a program of this architecture is promised to
# run on, as qemu names its models; the tests run under each of them.
set(GCDLCM_QEMU_CPUS power8)
set(GCDLCM_OLDEST_PROCESSOR
    "POWER8")
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
