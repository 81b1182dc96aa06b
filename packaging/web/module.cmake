# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# The web page: a static site, in one folder gcdlcm-VERSION-web, that runs
# the WASI module in a terminal in the browser (site/ beside this file).
# The terminal is xterm.js, as the lockfile beside this file pins it; its
# licence goes with it.
# Its build rules; its facts are in kind.cmake.

if(NOT WASI)
  message(FATAL_ERROR "the web page is built with a WASI toolchain file, "
                      "such as cmake/toolchains/wasi-wasm32.cmake")
endif()

# xterm.js comes from npm's cache, which scripts/install-deps fills from the
# lockfile, into the build folder: the build needs no network, and the
# source tree stays as it is. npm gives each file it unpacks one old time,
# so the stamp is what the build compares.
find_program(GCDLCM_NPM npm)
if(NOT GCDLCM_NPM)
  message(FATAL_ERROR "no npm: scripts/install-deps installs it")
endif()
set(npm_folder ${PROJECT_BINARY_DIR}/npm)
set(xterm ${npm_folder}/node_modules/@xterm/xterm)
set(xterm_files ${xterm}/lib/xterm.js ${xterm}/css/xterm.css ${xterm}/LICENSE)
file(MAKE_DIRECTORY ${npm_folder})
add_custom_command(
  OUTPUT ${npm_folder}/installed
  BYPRODUCTS ${xterm_files}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/package.json
          ${CMAKE_CURRENT_LIST_DIR}/package-lock.json ${npm_folder}
  COMMAND ${GCDLCM_NPM} ci --offline --omit=dev --ignore-scripts --no-audit
          --no-fund
  COMMAND ${CMAKE_COMMAND} -E touch ${npm_folder}/installed
  WORKING_DIRECTORY ${npm_folder}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/package.json
          ${CMAKE_CURRENT_LIST_DIR}/package-lock.json
  COMMENT "Installing xterm.js from npm's cache (scripts/install-deps fills it)"
  VERBATIM)
add_custom_target(xterm ALL DEPENDS ${npm_folder}/installed)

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
