# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# The WASI download: the program as one WebAssembly module, which a WASI
# runtime runs as it stands. It is stripped of every custom section (the
# names of its functions, the producers' versions, wasi-libc's debugging
# information): what is left is the code, its imports and exports.

# What the rest of the build asks of the kind (docs/DEVELOPING.md,
# "Package kinds").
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
if(NOT gcdlcm_package_rules)
  return()
endif()

if(NOT WASI)
  message(FATAL_ERROR "the WASI download is built with a WASI toolchain "
                      "file, such as cmake/toolchains/wasi-wasm32.cmake")
endif()

# The module is the package, not an archive: the kind's own package target
# writes it, stripped, where cpack writes the other kinds' packages.
gcdlcm_wasi_file_name(${PROJECT_VERSION} file_name)
set(module ${CPACK_PACKAGE_DIRECTORY}/${file_name})
add_custom_command(
  OUTPUT ${module}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CPACK_PACKAGE_DIRECTORY}
  COMMAND ${CMAKE_STRIP} $<TARGET_FILE:gcdlcm> -o ${module}
  DEPENDS gcdlcm
  COMMENT "Writing the stripped module ${file_name}"
  VERBATIM)
add_custom_target(package DEPENDS ${module})
