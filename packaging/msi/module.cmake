# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# The MSI: an installer for Windows that puts the program, its README and
# the licence into Program Files\gcdlcm, adds that folder to the PATH, and
# is listed among the installed apps, which remove it. A later version's
# MSI replaces it.
# Its build rules; its facts are in kind.cmake.

# Which program it installs, and where, in its README's words: a line of
# its own for each Windows that puts it in another folder.
if(GCDLCM_MSI_ARCH STREQUAL "x64")
  set(folders "C:\\Program Files\\gcdlcm")
  set(edition "the 64-bit program, for 64-bit Windows on an Intel or AMD
(x64) processor: ${GCDLCM_OLDEST_PROCESSOR} or later.")
else()
  set(folders "C:\\Program Files (x86)\\gcdlcm    on 64-bit Windows
    C:\\Program Files\\gcdlcm          on 32-bit Windows")
  set(edition "the 32-bit program: it runs on 32-bit and 64-bit Windows, on
${GCDLCM_OLDEST_PROCESSOR} or later.")
endif()
gcdlcm_wrap("This is ${edition}" edition)
set(holds "The installer put gcdlcm.exe, this README.txt and the licence,
LICENSE.txt, into the folder

    ${folders}

and added that folder to the PATH, so that gcdlcm starts by its name in
any folder.")
gcdlcm_wrap("Open a new Command Prompt or PowerShell window (one that was
already open during the installation does not have the new PATH yet) and
type" start)
string(APPEND start "

    gcdlcm")
gcdlcm_msi_file_name(${PROJECT_VERSION} GCDLCM_MSI_FILE_NAME)
set(more "Updating and removing it
------------------------

The installer of a later version replaces this one: it removes this
version, then installs itself in the same folder.

Settings > Apps > Installed apps (on Windows 10: Apps & features) lists
gcdlcm with its version and publisher; Uninstall there removes its folder
with the three files, and takes the folder off the PATH. In a Command
Prompt or PowerShell window opened as administrator, in the folder that
holds the installer, this removes it without a question:

    msiexec /x ${GCDLCM_MSI_FILE_NAME} /qn


")
set(readme ${PROJECT_BINARY_DIR}/msi/README.txt)
gcdlcm_configure_windows_readme(${readme}
  HOLDS "${holds}" EDITION "${edition}" START "${start}"
  FOLDER "Users\\you" POWERSHELL_PATH "" MORE "${more}")
install(FILES ${readme} DESTINATION . COMPONENT documents)

# cpack stages the program and the texts, a folder for each component;
# make-msi.cmake makes the installer of them.
set(CPACK_GENERATOR External)
set(CPACK_EXTERNAL_REQUESTED_VERSIONS 1.0)
set(CPACK_EXTERNAL_ENABLE_STAGING ON)
set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/pack.cmake)
set(CPACK_COMPONENTS_ALL program documents)
# The generator also writes its metadata, as CPACK_PACKAGE_FILE_NAME.json,
# beside the package: a name that is no artifact's.
set(CPACK_PACKAGE_FILE_NAME cpack-metadata)
set(CPACK_GCDLCM_MSI_FILE_NAME ${GCDLCM_MSI_FILE_NAME})
set(CPACK_GCDLCM_MSI_ARCH ${GCDLCM_MSI_ARCH})
set(CPACK_GCDLCM_MSI_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/make-msi.cmake)
