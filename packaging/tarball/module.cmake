# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# The tarball: one folder with the program that stands alone, its manual
# page, the licence and a README for people who download it.

# What the rest of the build asks of the kind (docs/DEVELOPING.md,
# "Package kinds").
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
if(NOT gcdlcm_package_rules)
  return()
endif()

# What its README says the program runs on, and how a release's download is
# checked.
if(GCDLCM_RELEASE_DOWNLOAD)
  gcdlcm_wrap("The oldest processor it runs on: ${GCDLCM_OLDEST_PROCESSOR}.
Every later processor of the family runs it too." GCDLCM_RUNS_ON)
  set(GCDLCM_TARBALL_CHECK "


Checking the download
---------------------

Keep SHA256SUMS from the same release beside the tarball and run

    sha256sum --check --ignore-missing SHA256SUMS")
else()
  gcdlcm_wrap("It was built on its own machine, not for a release, and runs on
the processors that its compiler builds for by default." GCDLCM_RUNS_ON)
  set(GCDLCM_TARBALL_CHECK "")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/README.in
               ${PROJECT_BINARY_DIR}/README @ONLY)
gcdlcm_install_program(. tarball EXCLUDE_FROM_ALL)
install(FILES ${GCDLCM_MANUAL} ${PROJECT_BINARY_DIR}/README
              ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION . COMPONENT tarball EXCLUDE_FROM_ALL)

gcdlcm_tarball_file_name(${PROJECT_VERSION} file_name)
gcdlcm_pack_archive(TGZ ${file_name} "\\.tar\\.gz" tarball)
