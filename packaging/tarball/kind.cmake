# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# The tarball's facts, which the rest of the build asks of each kind
# (docs/DEVELOPING.md, "Package kinds"), read in script mode too; its build
# rules are in module.cmake.

# Sets `out_var` to the tarball's file name for `version`.
# A build with no architecture's toolchain file is made for the machine it
# runs on, not the release's download, and its name says so.
function(gcdlcm_tarball_file_name version out_var)
  set(name gcdlcm-${version}-linux-${GCDLCM_DOWNLOAD_NAME})
  if(NOT GCDLCM_OLDEST_PROCESSOR)
    string(APPEND name -local)
  endif()
  set(${out_var} ${name}.tar.gz PARENT_SCOPE)
endfunction()
set(gcdlcm_tarball_static ON)
set(gcdlcm_tarball_changelog_label Tarballs)
set(gcdlcm_tarball_texts */README */gcdlcm.1)
set(gcdlcm_tarball_texts_name
    "gcdlcm ${GCDLCM_VERSION} for Linux on ${GCDLCM_DOWNLOAD_NAME}")
# It needs no root, and no package manager.
set(gcdlcm_tarball_texts_shun sudo apt dnf)
set(gcdlcm_tarball_texts_show GCDLCM_OLDEST_PROCESSOR)
