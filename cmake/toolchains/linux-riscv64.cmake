# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Linux on riscv64.
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(GCDLCM_CROSS_TRIPLET riscv64-linux-gnu)
set(GCDLCM_DEBIAN_ARCH riscv64)
set(GCDLCM_CROSS_DEBIAN_PACKAGES g++-riscv64-linux-gnu)
set(GCDLCM_QEMU qemu-riscv64-static)
set(GCDLCM_QEMU_CPUS sifive-u54)
set(GCDLCM_OLDEST_PROCESSOR "RV64GC (SiFive U54)")
set(GCDLCM_KINDS tarball)
include(${CMAKE_CURRENT_LIST_DIR}/common/linux.cmake)
