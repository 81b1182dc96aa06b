# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Cross-builds Linux programs for arm64 with Debian's cross compilers, and runs
# them under qemu's user-mode emulator.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(GCDLCM_CROSS_TRIPLET aarch64-linux-gnu)
set(GCDLCM_QEMU qemu-aarch64-static)
set(GCDLCM_DEBIAN_ARCH arm64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
