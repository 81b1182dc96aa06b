# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Linux on s390x (64-bit, big-endian).
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(GCDLCM_CROSS_TRIPLET s390x-linux-gnu)
set(GCDLCM_DEBIAN_ARCH s390x)
set(GCDLCM_CROSS_DEBIAN_PACKAGES g++-s390x-linux-gnu)
set(GCDLCM_QEMU qemu-s390x-static)
set(GCDLCM_QEMU_CPUS z900)
set(GCDLCM_OLDEST_PROCESSOR "z/Architecture (IBM zSeries 900)")
set(GCDLCM_RPM_ARCH s390x)
set(GCDLCM_KINDS deb rpm tarball)
include(${CMAKE_CURRENT_LIST_DIR}/common/linux.cmake)
