# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# What every WASI toolchain of the project shares: Debian's clang 14, its
# WebAssembly linker, and wasi-libc with Debian's wasm32 builds of libc++
# and libc++abi. Each file cmake/toolchains/wasi-NAME.cmake is one
# architecture and states all of its facts, then includes this file:
#   CMAKE_SYSTEM_PROCESSOR   the processor, as CMake names it
#   GCDLCM_WASI_TARGET       clang's target triple
#   GCDLCM_CROSS_DEBIAN_PACKAGES
#                            the Debian packages of the compiler, the linker,
#                            the target's libraries and node, whose WASI
#                            runs the modules
#   GCDLCM_DOWNLOAD_NAME     its name in the download's file name
#   GCDLCM_OLDEST_PROCESSOR  what it runs on, in words
#   GCDLCM_KINDS             the package kinds it gets (packaging/)
# This file sets GCDLCM_WASI_RUNNER, tests/wasi/run.mjs, which runs a
# module under node's WASI: the build's emulator.
#
# What WASI lacks, and how the build does without it (`WASI` is set for
# the sources' CMake files, `__wasi__` for the compiler):
#   - signals: a write to a closed pipe fails with EPIPE, and no signal
#     ends the module, so there is no SIGPIPE to ignore;
#   - exceptions: Debian's wasm32 libc++abi is built without them, so
#     everything is compiled with -fno-exceptions, GoogleTest included;
#   - dup and mkstemp, which GoogleTest's capture of standard output and
#     error needs: GTEST_HAS_STREAM_REDIRECTION is 0;
#   - threads: GoogleTest is built without them (testing.cmake);
#   - a stack protector, fortified calls and RELRO: wasm's call stack,
#     return addresses included, is out of reach of the module's memory,
#     and wasi-libc has no fortified calls (settings.cmake);
#   - dynamic linking: every module is linked statically (linking.cmake).
set(CMAKE_SYSTEM_NAME WASI)
# Platform/WASI.cmake beside this file: CMake 3.25 knows no WASI.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})

set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_C_COMPILER_TARGET ${GCDLCM_WASI_TARGET})
set(CMAKE_CXX_COMPILER_TARGET ${GCDLCM_WASI_TARGET})
set(CMAKE_AR llvm-ar-14)
set(CMAKE_RANLIB llvm-ranlib-14)
set(CMAKE_STRIP llvm-strip-14)
set(CMAKE_OBJCOPY llvm-objcopy-14)
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions")
set(CMAKE_C_FLAGS_INIT "-fno-exceptions")

# wasi-libc keeps the target's libraries here, its headers beside them in
# /usr/include/wasm32-wasi.
set(GCDLCM_TARGET_ROOT /usr/lib/${GCDLCM_WASI_TARGET})
include(${CMAKE_CURRENT_LIST_DIR}/target-root.cmake)

# Node's WASI runs the modules, through the project's runner.
get_filename_component(GCDLCM_WASI_RUNNER
  ${CMAKE_CURRENT_LIST_DIR}/../../../tests/wasi/run.mjs ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${GCDLCM_WASI_RUNNER})
