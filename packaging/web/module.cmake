# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# The web page: a static site, in one folder gcdlcm-VERSION-web, that runs
# the WASI module in a terminal in the browser (site/ beside this file).
# The terminal is xterm.js, which scripts/install-deps installs from the
# lockfile beside this file; its licence goes with it.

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
    index.html service-worker.js)
# It is put on a web host, not installed.
set(gcdlcm_web_texts_shun sudo apt dnf)
# Its check: node runs the browser test, in Chromium and in Firefox.
set(gcdlcm_web_debian_packages nodejs chromium firefox-esr)
if(NOT gcdlcm_package_rules)
  return()
endif()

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
