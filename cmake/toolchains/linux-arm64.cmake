# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Linux on arm64.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(GCDLCM_CROSS_TRIPLET aarch64-linux-gnu)
set(GCDLCM_DEBIAN_ARCH arm64)
set(GCDLCM_CROSS_DEBIAN_PACKAGES g++-aarch64-linux-gnu)
set(GCDLCM_QEMU qemu-aarch64-static)
set(GCDLCM_QEMU_CPUS cortex-a53)
set(GCDLCM_OLDEST_PROCESSOR "ARMv8.0-A (Cortex-A53: the Raspberry Pi 3)")
set(GCDLCM_RPM_ARCH aarch64)
set(GCDLCM_KINDS deb rpm tarball)
include(${CMAKE_CURRENT_LIST_DIR}/common/linux.cmake)
