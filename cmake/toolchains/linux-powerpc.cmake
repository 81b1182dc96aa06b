# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Linux on powerpc (32-bit, big-endian), cross-built with Debian's compilers
# and run under qemu's user-mode emulator.
set(CMAKE_SYSTEM_PROCESSOR ppc)
set(GCDLCM_CROSS_TRIPLET powerpc-linux-gnu)
set(GCDLCM_DEBIAN_ARCH powerpc)
# The Debian packages that hold the compiler.
set(GCDLCM_CROSS_PACKAGES g++-powerpc-linux-gnu)
set(GCDLCM_QEMU qemu-ppc-static)
# The oldest processors that a program of this architecture is promised to
# run on, as qemu names its models; the tests run under each of them.
set(GCDLCM_QEMU_CPUS 603)
set(GCDLCM_OLDEST_PROCESSOR
    "32-bit PowerPC with a floating-point unit (PowerPC 603; G3, G4)")
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
