# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# The MSI: an installer for Windows that puts the program, its README and
# the licence into Program Files\gcdlcm for all users, or into the user's
# programs for the current user alone, or into a folder of the user's
# choice, adds that folder to the PATH, and is listed among the installed
# apps, which remove it. A later version's MSI of the same architecture
# replaces it; each architecture is a product of its own (product.cmake).
# Its build rules; its facts are in kind.cmake.

# Which product it is, which program it installs, and where, in its
# README's words: a line of its own for each Windows that puts it in
# another folder.
include(${CMAKE_CURRENT_LIST_DIR}/product.cmake)
gcdlcm_msi_product(${GCDLCM_MSI_ARCH})
set(user_folder "%LOCALAPPDATA%\\Programs\\${gcdlcm_msi_user_folder}")
if(GCDLCM_MSI_ARCH STREQUAL "x64")
  gcdlcm_msi_product(x86)
  set(folders "C:\\Program Files\\gcdlcm")
  set(edition "the 64-bit program, for 64-bit Windows on an Intel or AMD
(x64) processor: ${GCDLCM_OLDEST_PROCESSOR} or later.")
else()
  gcdlcm_msi_product(x64)
  set(folders "C:\\Program Files (x86)\\gcdlcm    on 64-bit Windows
    C:\\Program Files\\gcdlcm          on 32-bit Windows")
  set(edition "the 32-bit program: it runs on 32-bit and 64-bit Windows, on
${GCDLCM_OLDEST_PROCESSOR} or later.")
endif()
set(other_name ${gcdlcm_msi_product_name})
gcdlcm_msi_product(${GCDLCM_MSI_ARCH})
gcdlcm_wrap("This is ${edition} The installed apps list it as
${gcdlcm_msi_product_name}. The installer of the other program is another
product, ${other_name}, which may be installed beside this one: each
installer updates and removes only its own." edition)
gcdlcm_wrap("The installer put gcdlcm.exe, this README.txt and the licence,
LICENSE.txt, into a folder of their own, and added that folder to the PATH,
so that gcdlcm starts by its name in any folder. Installed for all users,
as a double-click installs it after Windows has asked for an
administrator's permission, the folder is" holds)
gcdlcm_wrap("installed for you alone (see \"Installing it for yourself
alone\" below), it is" alone)
gcdlcm_wrap("and installed into a folder of your choice, it is that folder."
  chosen)
string(APPEND holds "

    ${folders}

${alone}

    ${user_folder}

${chosen}")
gcdlcm_wrap("Open a new Command Prompt or PowerShell window (one that was
already open during the installation does not have the new PATH yet) and
type" start)
string(APPEND start "

    gcdlcm")
gcdlcm_msi_file_name(${PROJECT_VERSION} GCDLCM_MSI_FILE_NAME)
gcdlcm_wrap("Without an administrator's permission, or to keep the program
to your own account, install it for yourself alone: in a Command Prompt or
PowerShell window, in the folder that holds the installer, type" per_user)
gcdlcm_wrap("It then goes into ${user_folder} and onto your own PATH, and
only your account lists it among the installed apps. Nothing is written for
the other users, and Windows asks for no permission (Windows 7 and later)."
  per_user_then)
gcdlcm_wrap("INSTALLDIR names the folder to install into, either way, with
quotes around the whole argument where the folder's name holds spaces:"
  installdir)
gcdlcm_wrap("The installer remembers the folder: a later version, a repair
and the removal use it, and leave no file and no PATH entry in the folder
that would have been the default." remembers)
gcdlcm_wrap("The installer of a later version replaces this one, in the same
folder. For an installation for yourself alone, start it with
MSIINSTALLPERUSER=1 as above: without it, it installs for all users. The
installer of an earlier version refuses to replace a later one." updating)
gcdlcm_wrap("A repair puts back the files as the installer holds them, and
the folder on the PATH:" repair)
gcdlcm_wrap("Settings > Apps > Installed apps (on Windows 10: Apps &
features) lists ${gcdlcm_msi_product_name} with its version, publisher,
folder and icon; Uninstall there removes the folder with the three files,
and takes the folder off the PATH. This removes it without a question (for
an installation for all users, in a window opened as administrator):"
  removing)
set(chosen_folder "\"INSTALLDIR=C:\\Tools\\My Tools\\gcdlcm\"")
set(more "Installing it for yourself alone
--------------------------------

${per_user}

    msiexec /i ${GCDLCM_MSI_FILE_NAME} MSIINSTALLPERUSER=1

${per_user_then}


Choosing the folder
-------------------

${installdir}

    msiexec /i ${GCDLCM_MSI_FILE_NAME} ${chosen_folder}

${remembers}


Updating, repairing and removing it
-----------------------------------

${updating}

${repair}

    msiexec /fa ${GCDLCM_MSI_FILE_NAME}

${removing}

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
# The program's icon, which the installed apps show too.
set(CPACK_GCDLCM_MSI_ICON ${GCDLCM_ICON})
set(CPACK_GCDLCM_MSI_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/make-msi.cmake)
