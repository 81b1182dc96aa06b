# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Linux on armel: 32-bit ARM, ARMv5TE, soft-float. A program for it runs on
# every later 32-bit ARM too, hard-float (armhf) systems included, so its
# standalone download is the one for all 32-bit ARM Linux, and is named so.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(GCDLCM_CROSS_TRIPLET arm-linux-gnueabi)
set(GCDLCM_DEBIAN_ARCH armel)
set(GCDLCM_CROSS_DEBIAN_PACKAGES g++-arm-linux-gnueabi)
set(GCDLCM_QEMU qemu-arm-static)
set(GCDLCM_QEMU_CPUS arm926 arm1176)
set(GCDLCM_OLDEST_PROCESSOR
    "ARMv5TE (ARM926EJ-S), and so the Raspberry Pi 1 and Zero (ARM1176), \
older NAS boxes and every armhf system")
set(GCDLCM_DOWNLOAD_NAME arm)
set(GCDLCM_KINDS deb tarball)
include(${CMAKE_CURRENT_LIST_DIR}/common/linux.cmake)
