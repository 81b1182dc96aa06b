# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# The web page: one self-contained index.html, in one folder
# gcdlcm-VERSION-web, that runs the WASI module in a terminal in the browser
# on the page's own thread. The module is the program's, stripped as the
# WASI download is and transformed by binaryen's asyncify pass
# (asyncify.mjs); build-page.mjs writes it into the page in base64 with
# xterm.js, its fit addon, their style and the page's script (site/ beside
# this file). xterm.js comes from the lockfile beside this file, which
# scripts/install-deps installs; its licences go with the page.

# What the rest of the build asks of the kind (docs/DEVELOPING.md,
# "Package kinds").
# Sets `out_var` to the site's file name for `version`.
function(gcdlcm_web_file_name version out_var)
  set(${out_var} gcdlcm-${version}-web.zip PARENT_SCOPE)
endfunction()
# The module stands alone, as the WASI download does.
set(gcdlcm_web_static ON)
set(gcdlcm_web_changelog_label Web)
set(gcdlcm_web_texts */README.txt)
set(gcdlcm_web_texts_name "gcdlcm ${GCDLCM_VERSION} in a web browser"
    index.html double-click)
# It is put on a web host, not installed.
set(gcdlcm_web_texts_shun sudo apt dnf)
# Its build: node writes the page, binaryen's wasm-opt transforms the
# module. Its check: node runs the browser test in Chromium, Firefox ESR and
# WebKitGTK, through their WebDriver servers (Firefox's is built in), and
# WebKitGTK's MiniBrowser on an X server of its own.
set(gcdlcm_web_debian_packages nodejs binaryen chromium chromium-driver
    firefox-esr webkit2gtk-driver xvfb)
if(NOT gcdlcm_package_rules)
  return()
endif()

if(NOT WASI)
  message(FATAL_ERROR "the web page is built with a WASI toolchain file, "
                      "such as cmake/toolchains/wasi-wasm32.cmake")
endif()
set(npm ${CMAKE_CURRENT_LIST_DIR}/node_modules/@xterm)
foreach(file xterm/lib/xterm.js addon-fit/lib/addon-fit.js)
  if(NOT EXISTS ${npm}/${file})
    message(FATAL_ERROR "no ${file} in ${npm}: scripts/install-deps "
                        "installs it (npm ci in ${CMAKE_CURRENT_LIST_DIR})")
  endif()
endforeach()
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
          ${styles} ${scripts}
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
