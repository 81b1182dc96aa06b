# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# The WASI download's facts, which the rest of the build asks of each kind
# (docs/DEVELOPING.md, "Package kinds"), read in script mode too; its build
# rules are in module.cmake.

# Sets `out_var` to the module's file name for `version`.
function(gcdlcm_wasi_file_name version out_var)
  set(${out_var} gcdlcm-${version}-${GCDLCM_DOWNLOAD_NAME}.wasm PARENT_SCOPE)
endfunction()
# The runner of the module's dialogue in the check.
set(gcdlcm_wasi_facts GCDLCM_WASI_RUNNER)
# wasm-ld links every module statically.
set(gcdlcm_wasi_static ON)
set(gcdlcm_wasi_changelog_label WASI)
# A module holds no text: the README tells its users how to run it.
set(gcdlcm_wasi_texts)
