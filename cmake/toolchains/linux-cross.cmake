# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# What every Linux cross build shares, once the toolchain file of a processor
# has named its GNU triplet, its qemu and its Debian architecture.
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${GCDLCM_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${GCDLCM_CROSS_TRIPLET}-g++)
set(CMAKE_STRIP ${GCDLCM_CROSS_TRIPLET}-strip)
set(CMAKE_OBJCOPY ${GCDLCM_CROSS_TRIPLET}-objcopy)
set(CMAKE_OBJDUMP ${GCDLCM_CROSS_TRIPLET}-objdump)

# The target's C library, as Debian's cross packages install it.
set(GCDLCM_TARGET_ROOT /usr/${GCDLCM_CROSS_TRIPLET})
include(${CMAKE_CURRENT_LIST_DIR}/target-root.cmake)

# The emulator is named here, not registered with the kernel: a program of
# the target runs only where the build runs it, through CTest. -L names the
# target's libraries for a program that is linked dynamically.
set(CMAKE_CROSSCOMPILING_EMULATOR ${GCDLCM_QEMU} -L /usr/${GCDLCM_CROSS_TRIPLET})
