# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# The web page: one self-contained index.html, in one folder
# gcdlcm-VERSION-web, that runs the WASI module in a terminal in the browser
# on the page's own thread. The module is the program's, stripped as the
# WASI download is and transformed by binaryen's asyncify pass
# (asyncify.mjs); build-page.mjs writes it into the page in base64 with
# xterm.js, its fit addon, their style and the page's script (site/ beside
# this file). xterm.js and its fit addon come, as the lockfile beside this
# file pins them, from npm's cache; their licences go with the page.
# Its build rules; its facts are in kind.cmake.

if(NOT WASI)
  message(FATAL_ERROR "the web page is built with a WASI toolchain file, "
                      "such as cmake/toolchains/wasi-wasm32.cmake")
endif()

# xterm.js and its fit addon come from npm's cache, which
# scripts/install-deps fills from the lockfile, into the build folder: the
# build needs no network, and the source tree stays as it is. npm gives
# each file it unpacks one old time, so the stamp is what the build
# compares.
find_program(GCDLCM_NPM npm)
if(NOT GCDLCM_NPM)
  message(FATAL_ERROR "no npm: scripts/install-deps installs it")
endif()
set(npm_folder ${PROJECT_BINARY_DIR}/npm)
set(npm ${npm_folder}/node_modules/@xterm)
set(npm_files
    ${npm}/xterm/lib/xterm.js ${npm}/xterm/css/xterm.css ${npm}/xterm/LICENSE
    ${npm}/addon-fit/lib/addon-fit.js ${npm}/addon-fit/LICENSE)
file(MAKE_DIRECTORY ${npm_folder})
add_custom_command(
  OUTPUT ${npm_folder}/installed
  BYPRODUCTS ${npm_files}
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
find_program(GCDLCM_NODE node REQUIRED)
find_program(GCDLCM_WASM_OPT wasm-opt REQUIRED)

configure_file(${CMAKE_CURRENT_LIST_DIR}/README.txt.in
               ${PROJECT_BINARY_DIR}/README.txt @ONLY)
set(site ${CMAKE_CURRENT_LIST_DIR}/site)
set(stripped ${PROJECT_BINARY_DIR}/gcdlcm-stripped.wasm)
set(page_module ${PROJECT_BINARY_DIR}/gcdlcm-page.wasm)
set(page ${PROJECT_BINARY_DIR}/index.html)
add_custom_command(
  OUTPUT ${page_module}
  COMMAND ${CMAKE_STRIP} $<TARGET_FILE:gcdlcm> -o ${stripped}
  COMMAND ${GCDLCM_NODE} ${CMAKE_CURRENT_LIST_DIR}/asyncify.mjs
          ${GCDLCM_WASM_OPT} ${stripped} ${page_module}
  DEPENDS gcdlcm ${CMAKE_CURRENT_LIST_DIR}/asyncify.mjs
  COMMENT "Transforming the module for the page"
  VERBATIM)
set(styles ${npm}/xterm/css/xterm.css ${site}/page.css)
set(scripts ${npm}/xterm/lib/xterm.js ${npm}/addon-fit/lib/addon-fit.js)
set(page_arguments)
foreach(style IN LISTS styles)
  list(APPEND page_arguments --style ${style})
endforeach()
foreach(script IN LISTS scripts)
  list(APPEND page_arguments --script ${script})
endforeach()
file(GLOB modules CONFIGURE_DEPENDS ${site}/*.mjs)
add_custom_command(
  OUTPUT ${page}
  COMMAND ${GCDLCM_NODE} ${CMAKE_CURRENT_LIST_DIR}/build-page.mjs
          ${page} ${site}/index.html ${PROJECT_VERSION}
          ${PROJECT_SOURCE_DIR}/app/gcdlcm.svg ${page_module} ${site}/page.mjs
          ${page_arguments}
  DEPENDS ${page_module} ${CMAKE_CURRENT_LIST_DIR}/build-page.mjs
          ${site}/index.html ${PROJECT_SOURCE_DIR}/app/gcdlcm.svg ${modules}
          ${styles} ${scripts} ${npm_folder}/installed
  COMMENT "Writing the page, index.html"
  VERBATIM)
add_custom_target(web_page ALL DEPENDS ${page})
install(FILES ${page} ${PROJECT_BINARY_DIR}/README.txt
              ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION . COMPONENT web EXCLUDE_FROM_ALL)
install(FILES ${npm}/xterm/LICENSE DESTINATION . RENAME LICENSE-xterm.txt
        COMPONENT web EXCLUDE_FROM_ALL)
install(FILES ${npm}/addon-fit/LICENSE DESTINATION .
        RENAME LICENSE-xterm-addon-fit.txt COMPONENT web EXCLUDE_FROM_ALL)

gcdlcm_web_file_name(${PROJECT_VERSION} file_name)
gcdlcm_pack_archive(ZIP ${file_name} "\\.zip" web)
