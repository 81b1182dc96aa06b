# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Linux on armhf: 32-bit ARM, ARMv7-A, hard-float.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(GCDLCM_CROSS_TRIPLET arm-linux-gnueabihf)
set(GCDLCM_DEBIAN_ARCH armhf)
set(GCDLCM_CROSS_DEBIAN_PACKAGES g++-arm-linux-gnueabihf)
set(GCDLCM_QEMU qemu-arm-static)
set(GCDLCM_QEMU_CPUS cortex-a8)
set(GCDLCM_OLDEST_PROCESSOR "ARMv7-A (Cortex-A8)")
set(GCDLCM_KINDS deb)
include(${CMAKE_CURRENT_LIST_DIR}/common/linux.cmake)
