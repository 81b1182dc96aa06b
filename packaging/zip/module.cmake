# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# The ZIP: one folder, gcdlcm-VERSION-NAME, with what the install writes,
# for people who unpack their downloads into one place.
# Its build rules; its facts are in kind.cmake.

# The README says what the ZIP holds and which program it is.
set(folder gcdlcm-${PROJECT_VERSION}-${GCDLCM_DOWNLOAD_NAME})
gcdlcm_wrap("It needs nothing else installed. The ZIP holds one folder,
${folder}, with gcdlcm.exe, this README.txt and the licence, LICENSE.txt."
            holds)
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  gcdlcm_wrap("This is the 64-bit program, for 64-bit Windows on an Intel or
AMD (x64) processor: ${GCDLCM_OLDEST_PROCESSOR} or later. On 32-bit
Windows, take the 32-bit download (win32) instead. Settings > System >
About shows, as \"System type\", which Windows a computer runs."
              edition)
else()
  gcdlcm_wrap("This is the 32-bit program: it runs on 32-bit and 64-bit
Windows, on ${GCDLCM_OLDEST_PROCESSOR} or later. On 64-bit Windows the
64-bit download (win64) is the one made for it. Settings > System > About
shows, as \"System type\", which Windows a computer runs."
              edition)
endif()
gcdlcm_wrap("Unpack the ZIP, for example into C:\\, which makes the folder
C:\\${folder}. The examples below are typed in that folder: change to it
first, with" start)
string(APPEND start "

    cd C:\\${folder}

In a Command Prompt, type

    gcdlcm

In PowerShell (the shell that Windows Terminal opens), a program in the
current folder is started with .\\ before its name:

    .\\gcdlcm")
gcdlcm_configure_windows_readme(${PROJECT_BINARY_DIR}/README.txt
  HOLDS "${holds}" EDITION "${edition}" START "${start}"
  FOLDER "${folder}" POWERSHELL_PATH ".\\" MORE "")
install(FILES ${PROJECT_BINARY_DIR}/README.txt DESTINATION .
        COMPONENT documents)

gcdlcm_zip_file_name(${PROJECT_VERSION} file_name)
get_cmake_property(components COMPONENTS)
list(SORT components)
gcdlcm_pack_archive(ZIP ${file_name} "\\.zip" ${components})
