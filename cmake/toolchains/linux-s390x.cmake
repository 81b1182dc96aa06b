# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Cross-builds Linux programs for s390x with Debian's cross compilers, and runs
# them under qemu's user-mode emulator.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(GCDLCM_CROSS_TRIPLET s390x-linux-gnu)
set(GCDLCM_QEMU qemu-s390x-static)
set(GCDLCM_DEBIAN_ARCH s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
