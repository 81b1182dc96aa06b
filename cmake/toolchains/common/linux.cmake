# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# What every Linux toolchain of the project shares. Each file
# cmake/toolchains/linux-NAME.cmake is one architecture and states all of its
# facts, then includes this file:
#   CMAKE_SYSTEM_PROCESSOR   the processor, as CMake names it
#   GCDLCM_CROSS_TRIPLET     the GNU triplet of Debian's cross compilers
#   GCDLCM_DEBIAN_ARCH       the Debian architecture
#   GCDLCM_RPM_ARCH          the RPM architecture, for one that gets an RPM
#   GCDLCM_CROSS_DEBIAN_PACKAGES
#                            the Debian packages that hold the compiler
#   GCDLCM_QEMU              qemu's user-mode emulator for the processor
#   GCDLCM_QEMU_CPUS         the oldest processors that a program of the
#                            architecture is promised to run on, as qemu
#                            names its models; every test runs under each
#   GCDLCM_OLDEST_PROCESSOR  the same promise, in words
#   GCDLCM_KINDS             the package kinds it gets (folders of packaging/)
#   GCDLCM_DOWNLOAD_NAME     optional: its name in a download's file name,
#                            where that is not the Debian architecture
#   GCDLCM_SUITE             optional: OFF where the native step runs the
#                            suite, not the cross step
#   GCDLCM_TARGET_ROOT       optional: where the target's C library is, if
#                            not where Debian's cross packages put it
# The build, the scripts and the checks take the architectures from these
# files alone (cmake/architectures.cmake lists them).
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${GCDLCM_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${GCDLCM_CROSS_TRIPLET}-g++)
set(CMAKE_STRIP ${GCDLCM_CROSS_TRIPLET}-strip)
set(CMAKE_OBJCOPY ${GCDLCM_CROSS_TRIPLET}-objcopy)

if(NOT DEFINED GCDLCM_TARGET_ROOT)
  set(GCDLCM_TARGET_ROOT /usr/${GCDLCM_CROSS_TRIPLET})
endif()
include(${CMAKE_CURRENT_LIST_DIR}/target-root.cmake)

# The emulator is named here, not registered with the kernel: a program of
# the target runs only where the build runs it, through CTest, on the oldest
# processor promised. -L names the target's libraries for a program that is
# linked dynamically.
list(GET GCDLCM_QEMU_CPUS 0 oldest_cpu)
set(CMAKE_CROSSCOMPILING_EMULATOR ${GCDLCM_QEMU} -cpu ${oldest_cpu}
    -L ${GCDLCM_TARGET_ROOT})
