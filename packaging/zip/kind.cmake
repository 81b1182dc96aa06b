# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# The ZIP's facts, which the rest of the build asks of each kind
# (docs/DEVELOPING.md, "Package kinds"), read in script mode too; its build
# rules are in module.cmake.

# Sets `out_var` to the ZIP's file name for `version`.
function(gcdlcm_zip_file_name version out_var)
  set(${out_var} gcdlcm-${version}-${GCDLCM_DOWNLOAD_NAME}.zip PARENT_SCOPE)
endfunction()
set(gcdlcm_zip_static ON)
set(gcdlcm_zip_changelog_label Windows)
set(gcdlcm_zip_texts */README.txt)
set(gcdlcm_zip_texts_name "gcdlcm ${GCDLCM_VERSION} for Windows"
    "gcdlcm-${GCDLCM_VERSION}-${GCDLCM_DOWNLOAD_NAME}")
# It needs no root, and no package manager.
set(gcdlcm_zip_texts_shun sudo apt dnf)
set(gcdlcm_zip_texts_show GCDLCM_OLDEST_PROCESSOR)
