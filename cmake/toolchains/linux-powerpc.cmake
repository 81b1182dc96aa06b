# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Cross-builds Linux programs for powerpc with Debian's cross compilers, and runs
# them under qemu's user-mode emulator.
set(CMAKE_SYSTEM_PROCESSOR ppc)
set(GCDLCM_CROSS_TRIPLET powerpc-linux-gnu)
set(GCDLCM_QEMU qemu-ppc-static)
set(GCDLCM_DEBIAN_ARCH powerpc)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
