# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# What makes each architecture's MSI a product of its own, for its tables
# (make-msi.cmake) and its README (module.cmake). Sets, for the
# architecture `msi_arch` as wixl names it (x64 or x86):
#   gcdlcm_msi_upgrade_code   its upgrade code, the same in every version,
#                             for ever: a version's installer replaces an
#                             earlier one of the same architecture only
#   gcdlcm_msi_product_name   its name among the installed apps
#   gcdlcm_msi_program_files  the folder of Program Files it installs into
#                             for all users, as Windows Installer names it
#   gcdlcm_msi_user_folder    its folder in the user's programs
#                             (%LOCALAPPDATA%\Programs) for the user alone
#   gcdlcm_msi_settings_key   its registry key, under HKLM or HKCU, which
#                             keeps the folder it went to
#   gcdlcm_msi_win64          whether its components are 64-bit (yes, no)
#   gcdlcm_msi_template       its summary's platform and language
# The 64-bit one keeps the code that both had before they were two
# products. The 32-bit one goes into Program Files (x86) on 64-bit Windows,
# where Windows puts 32-bit programs, and for the user alone into a folder
# of its own, so that both can be installed side by side.
macro(gcdlcm_msi_product msi_arch)
  if("${msi_arch}" STREQUAL "x64")
    set(gcdlcm_msi_upgrade_code 0c0bd7a3-7d63-4f4e-9d7f-3f4c9c1f5a21)
    set(gcdlcm_msi_product_name "gcdlcm (64-bit)")
    set(gcdlcm_msi_program_files ProgramFiles64Folder)
    set(gcdlcm_msi_user_folder gcdlcm)
    set(gcdlcm_msi_settings_key "Software\\gcdlcm\\64-bit")
    set(gcdlcm_msi_win64 yes)
    set(gcdlcm_msi_template "x64;1033")
  elseif("${msi_arch}" STREQUAL "x86")
    set(gcdlcm_msi_upgrade_code 14bac6a6-516d-4ed8-ba56-45995e59c598)
    set(gcdlcm_msi_product_name "gcdlcm (32-bit)")
    set(gcdlcm_msi_program_files ProgramFilesFolder)
    set(gcdlcm_msi_user_folder "gcdlcm (32-bit)")
    set(gcdlcm_msi_settings_key "Software\\gcdlcm\\32-bit")
    set(gcdlcm_msi_win64 no)
    set(gcdlcm_msi_template "Intel;1033")
  else()
    message(FATAL_ERROR "the MSI's architecture is x64 or x86, not ${msi_arch}")
  endif()
endmacro()
