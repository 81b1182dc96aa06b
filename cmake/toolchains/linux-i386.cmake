# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Cross-builds Linux programs for i386 with Debian's cross compilers, and runs
# them under qemu's user-mode emulator.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(GCDLCM_CROSS_TRIPLET i686-linux-gnu)
set(GCDLCM_QEMU qemu-i386-static)
set(GCDLCM_DEBIAN_ARCH i386)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
