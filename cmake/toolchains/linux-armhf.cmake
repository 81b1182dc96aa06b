# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Cross-builds Linux programs for armhf with Debian's cross compilers, and runs
# them under qemu's user-mode emulator.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(GCDLCM_CROSS_TRIPLET arm-linux-gnueabihf)
set(GCDLCM_QEMU qemu-arm-static)
set(GCDLCM_DEBIAN_ARCH armhf)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
