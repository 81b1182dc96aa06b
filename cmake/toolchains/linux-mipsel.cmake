# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Linux on mipsel (32-bit, little-endian).
set(CMAKE_SYSTEM_PROCESSOR mips)
set(GCDLCM_CROSS_TRIPLET mipsel-linux-gnu)
set(GCDLCM_DEBIAN_ARCH mipsel)
set(GCDLCM_CROSS_DEBIAN_PACKAGES g++-mipsel-linux-gnu)
set(GCDLCM_QEMU qemu-mipsel-static)
set(GCDLCM_QEMU_CPUS 24Kf)
set(GCDLCM_OLDEST_PROCESSOR
    "MIPS32 release 2 with a floating-point unit (MIPS 24Kf)")
set(GCDLCM_KINDS deb tarball)
include(${CMAKE_CURRENT_LIST_DIR}/common/linux.cmake)
