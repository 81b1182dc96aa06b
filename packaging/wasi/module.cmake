# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# The WASI download: the program as one WebAssembly module, which a WASI
# runtime runs as it stands. It is stripped of every custom section (the
# names of its functions, the producers' versions, wasi-libc's debugging
# information): what is left is the code, its imports and exports.
# Its build rules; its facts are in kind.cmake.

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
