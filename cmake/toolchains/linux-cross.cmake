# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# What every Linux toolchain of the project shares, once the file of an
# architecture has named its processor, GNU triplet, Debian architecture,
# compiler packages, qemu and the oldest processors it promises. Those files
# are the one place where an architecture is described: the build, the
# scripts and the checks all take its facts from there
# (cmake/architectures.cmake lists them).
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${GCDLCM_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${GCDLCM_CROSS_TRIPLET}-g++)
set(CMAKE_STRIP ${GCDLCM_CROSS_TRIPLET}-strip)
set(CMAKE_OBJCOPY ${GCDLCM_CROSS_TRIPLET}-objcopy)

# The target's C library, where Debian's cross packages install it.
if(NOT DEFINED GCDLCM_TARGET_ROOT)
  set(GCDLCM_TARGET_ROOT /usr/${GCDLCM_CROSS_TRIPLET})
endif()
include(${CMAKE_CURRENT_LIST_DIR}/common/target-root.cmake)

# The emulator is named here, not registered with the kernel: a program of
# the target runs only where the build runs it, through CTest, on the oldest
# processor promised. -L names the target's libraries for a program that is
# linked dynamically.
list(GET GCDLCM_QEMU_CPUS 0 oldest_cpu)
set(CMAKE_CROSSCOMPILING_EMULATOR ${GCDLCM_QEMU} -cpu ${oldest_cpu}
    -L ${GCDLCM_TARGET_ROOT})
