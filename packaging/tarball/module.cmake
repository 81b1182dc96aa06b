# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# The tarball: one folder with the program that stands alone, its manual
# page, the licence and a README for people who download it.
# Its build rules; its facts are in kind.cmake.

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
