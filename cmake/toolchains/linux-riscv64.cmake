# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Linux on riscv64, cross-built with Debian's compilers and run under qemu's
# user-mode emulator.
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(GCDLCM_CROSS_TRIPLET riscv64-linux-gnu)
set(GCDLCM_DEBIAN_ARCH riscv64)
# The Debian packages that hold the compiler.
set(GCDLCM_CROSS_PACKAGES g++-riscv64-linux-gnu)
set(GCDLCM_QEMU qemu-riscv64-static)
# The oldest processors that a program of this architecture is promised to
# run on, as qemu names its models; the tests run under each of them.
set(GCDLCM_QEMU_CPUS sifive-u54)
set(GCDLCM_OLDEST_PROCESSOR
    "RV64GC (SiFive U54)")
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
