# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Linux on i386. Debian's i386 is the i686 instruction set.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(GCDLCM_CROSS_TRIPLET i686-linux-gnu)
set(GCDLCM_DEBIAN_ARCH i386)
set(GCDLCM_CROSS_DEBIAN_PACKAGES g++-i686-linux-gnu)
set(GCDLCM_QEMU qemu-i386-static)
set(GCDLCM_QEMU_CPUS pentium2)
set(GCDLCM_OLDEST_PROCESSOR "i686 (Pentium Pro, Pentium II)")
set(GCDLCM_KINDS deb tarball)
include(${CMAKE_CURRENT_LIST_DIR}/common/linux.cmake)
