# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# The flags of the build settings (cmake/options.cmake). Each adds its flags
# to every target, so that a preset may inherit any set of them and gets
# every one.

# A WebAssembly module needs none of Debian's hardening: its call stack is
# out of reach of its memory, and wasi-libc has no fortified calls
# (cmake/toolchains/common/wasi.cmake).
if(GCDLCM_HARDENED AND NOT WIN32 AND NOT WASI)
  add_compile_options(-fstack-protector-strong -D_FORTIFY_SOURCE=2 -Wformat
                      -Werror=format-security)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()

if(GCDLCM_SANITIZERS)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined)
endif()

if(GCDLCM_COVERAGE)
  add_compile_options(--coverage -O0)
  add_link_options(--coverage)
endif()

if(GCDLCM_BUILD_FUZZER)
  # Every object is instrumented for the fuzzer's coverage; only the fuzzer
  # itself links the fuzzing engine (fuzz/CMakeLists.txt).
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
