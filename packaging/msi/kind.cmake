# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# The MSI's facts, which the rest of the build asks of each kind
# (docs/DEVELOPING.md, "Package kinds"), read in script mode too; its build
# rules are in module.cmake.

# Sets `out_var` to the installer's file name for `version`.
function(gcdlcm_msi_file_name version out_var)
  set(${out_var} gcdlcm-${version}-${GCDLCM_DOWNLOAD_NAME}.msi PARENT_SCOPE)
endfunction()
# The MSI's architecture, as wixl names it: x64 or x86.
set(gcdlcm_msi_facts GCDLCM_MSI_ARCH)
set(gcdlcm_msi_static ON)
set(gcdlcm_msi_changelog_label Windows)
set(gcdlcm_msi_texts README.txt)
set(gcdlcm_msi_texts_name "gcdlcm ${GCDLCM_VERSION} for Windows"
    "gcdlcm-${GCDLCM_VERSION}-${GCDLCM_DOWNLOAD_NAME}.msi")
# It needs no package manager, and it is not the ZIP.
set(gcdlcm_msi_texts_shun sudo apt dnf ZIP unpack)
# wixl builds it, msibuild adds to it, faketime stops the clock for both,
# wrestool (icoutils) reads the program's version for it; the
# check reads it with msiinfo and msiextract (msitools).
set(gcdlcm_msi_debian_packages wixl msitools faketime icoutils)
