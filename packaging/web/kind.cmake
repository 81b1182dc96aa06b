# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# The web page's facts, which the rest of the build asks of each kind
# (docs/DEVELOPING.md, "Package kinds"), read in script mode too; its build
# rules are in module.cmake.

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
