# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# A WebAssembly module for WASI (preview 1), which node, wasmtime and the
# other WASI runtimes run on any processor.
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(GCDLCM_WASI_TARGET wasm32-wasi)
set(GCDLCM_CROSS_DEBIAN_PACKAGES clang-14 lld-14 llvm-14 wasi-libc
    libc++-14-dev-wasm32 libc++abi-14-dev-wasm32 libclang-rt-14-dev-wasm32
    nodejs)
set(GCDLCM_DOWNLOAD_NAME wasi)
# Clang 14 builds for the first WebAssembly, without later extensions.
set(GCDLCM_OLDEST_PROCESSOR "any that a WASI runtime (preview 1) runs on")
set(GCDLCM_KINDS wasi web)
include(${CMAKE_CURRENT_LIST_DIR}/common/wasi.cmake)
