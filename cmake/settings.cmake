# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# The build settings that the presets compose. Each is an option of its own
# that adds its flags to every target, so that a preset may inherit any set
# of them and gets every one.

option(GCDLCM_HARDENED
       "Build with Debian's hardening: stack protector, fortified calls, full RELRO"
       OFF)
option(GCDLCM_SANITIZERS
       "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(GCDLCM_COVERAGE "Instrument the build for line and branch coverage (gcc)"
       OFF)
option(GCDLCM_BUILD_FUZZER "Build the libFuzzer target (needs clang)" OFF)

if(GCDLCM_HARDENED)
  add_compile_options(-fstack-protector-strong -D_FORTIFY_SOURCE=2 -Wformat
                      -Werror=format-security)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()

if(GCDLCM_SANITIZERS)
  if(GCDLCM_STATIC)
    message(FATAL_ERROR "the sanitizers need the shared C library: "
                        "GCDLCM_SANITIZERS needs GCDLCM_STATIC=OFF")
  endif()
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
