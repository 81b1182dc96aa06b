# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Linux on mips64el (64-bit, little-endian).
set(CMAKE_SYSTEM_PROCESSOR mips64)
set(GCDLCM_CROSS_TRIPLET mips64el-linux-gnuabi64)
set(GCDLCM_DEBIAN_ARCH mips64el)
set(GCDLCM_CROSS_DEBIAN_PACKAGES g++-mips64el-linux-gnuabi64)
set(GCDLCM_QEMU qemu-mips64el-static)
set(GCDLCM_QEMU_CPUS 5KEf)
set(GCDLCM_OLDEST_PROCESSOR
    "MIPS64 release 2 with a floating-point unit (MIPS 5KEf)")
set(GCDLCM_KINDS deb tarball)
include(${CMAKE_CURRENT_LIST_DIR}/common/linux.cmake)
