# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# The web page: a static site, in one folder gcdlcm-VERSION-web, that runs
# the WASI module in a terminal in the browser (site/ beside this file).
# The terminal is xterm.js, which scripts/install-deps installs from the
# lockfile beside this file; its licence goes with it.
# Its build rules; its facts are in kind.cmake.

if(NOT WASI)
  message(FATAL_ERROR "the web page is built with a WASI toolchain file, "
                      "such as cmake/toolchains/wasi-wasm32.cmake")
endif()
set(xterm ${CMAKE_CURRENT_LIST_DIR}/node_modules/@xterm/xterm)
if(NOT EXISTS ${xterm}/lib/xterm.js)
  message(FATAL_ERROR "no xterm.js in ${xterm}: scripts/install-deps "
                      "installs it (npm ci in ${CMAKE_CURRENT_LIST_DIR})")
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/README.txt.in
               ${PROJECT_BINARY_DIR}/README.txt @ONLY)
set(site ${CMAKE_CURRENT_LIST_DIR}/site)
install(TARGETS gcdlcm RUNTIME DESTINATION . COMPONENT web EXCLUDE_FROM_ALL)
install(FILES ${site}/index.html ${site}/page.css ${site}/page.js
              ${site}/worker.js ${site}/service-worker.js
              ${PROJECT_BINARY_DIR}/README.txt ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION . COMPONENT web EXCLUDE_FROM_ALL)
install(FILES ${xterm}/lib/xterm.js ${xterm}/css/xterm.css ${xterm}/LICENSE
        DESTINATION xterm COMPONENT web EXCLUDE_FROM_ALL)

gcdlcm_web_file_name(${PROJECT_VERSION} file_name)
gcdlcm_pack_archive(ZIP ${file_name} "\\.zip" web)
