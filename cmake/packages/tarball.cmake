# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# The tarball: one folder with the program that stands alone, its manual
# page, the licence and a README for people who download it.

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
if(CMAKE_SCRIPT_MODE_FILE)
  return()
endif()

# What its README says the program runs on.
if(GCDLCM_OLDEST_PROCESSOR)
  gcdlcm_wrap("The oldest processor it runs on: ${GCDLCM_OLDEST_PROCESSOR}.
Every later processor of the family runs it too." GCDLCM_RUNS_ON)
else()
  gcdlcm_wrap("It was built on its own machine, not for a release, and runs on
the processors that its compiler builds for by default." GCDLCM_RUNS_ON)
endif()
configure_file(${PROJECT_SOURCE_DIR}/docs/README-linux.txt.in
               ${PROJECT_BINARY_DIR}/README @ONLY)
gcdlcm_install_program(. tarball EXCLUDE_FROM_ALL)
install(FILES ${GCDLCM_MANUAL} ${PROJECT_BINARY_DIR}/README
              ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION . COMPONENT tarball EXCLUDE_FROM_ALL)

gcdlcm_tarball_file_name(${PROJECT_VERSION} file_name)
gcdlcm_pack_archive(TGZ ${file_name} "\\.tar\\.gz" tarball)
