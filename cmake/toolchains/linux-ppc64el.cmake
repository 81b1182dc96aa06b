# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Linux on ppc64el (64-bit, little-endian).
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(GCDLCM_CROSS_TRIPLET powerpc64le-linux-gnu)
set(GCDLCM_DEBIAN_ARCH ppc64el)
set(GCDLCM_CROSS_DEBIAN_PACKAGES g++-powerpc64le-linux-gnu)
set(GCDLCM_QEMU qemu-ppc64le-static)
set(GCDLCM_QEMU_CPUS power8)
set(GCDLCM_OLDEST_PROCESSOR "POWER8")
set(GCDLCM_RPM_ARCH ppc64le)
set(GCDLCM_KINDS deb rpm tarball)
include(${CMAKE_CURRENT_LIST_DIR}/common/linux.cmake)
