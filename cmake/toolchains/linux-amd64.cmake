# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Linux on amd64. On an amd64 machine the compiler and the C library are the
# machine's own, and the native step runs the suite on the machine's own
# processor; the downloads run under qemu's model of the first 64-bit PC
# processor, which no later one lacks an instruction of.
set(GCDLCM_TARGET_ROOT /)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(GCDLCM_CROSS_TRIPLET x86_64-linux-gnu)
set(GCDLCM_DEBIAN_ARCH amd64)
set(GCDLCM_CROSS_DEBIAN_PACKAGES g++)
set(GCDLCM_QEMU qemu-x86_64-static)
set(GCDLCM_QEMU_CPUS qemu64)
set(GCDLCM_OLDEST_PROCESSOR
    "x86-64 (AMD Athlon 64 and Opteron, Intel Pentium 4 with EM64T)")
set(GCDLCM_RPM_ARCH x86_64)
set(GCDLCM_KINDS deb rpm tarball)
set(GCDLCM_SUITE OFF)
include(${CMAKE_CURRENT_LIST_DIR}/common/linux.cmake)
