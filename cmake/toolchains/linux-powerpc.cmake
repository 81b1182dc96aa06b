# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Linux on powerpc (32-bit, big-endian).
set(CMAKE_SYSTEM_PROCESSOR ppc)
set(GCDLCM_CROSS_TRIPLET powerpc-linux-gnu)
set(GCDLCM_DEBIAN_ARCH powerpc)
set(GCDLCM_CROSS_DEBIAN_PACKAGES g++-powerpc-linux-gnu)
set(GCDLCM_QEMU qemu-ppc-static)
set(GCDLCM_QEMU_CPUS 603)
set(GCDLCM_OLDEST_PROCESSOR
    "32-bit PowerPC with a floating-point unit (PowerPC 603; G3, G4)")
set(GCDLCM_KINDS tarball)
include(${CMAKE_CURRENT_LIST_DIR}/common/linux.cmake)
