# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# The ZIP: one folder, gcdlcm-VERSION-NAME, with what the install writes,
# for people who unpack their downloads into one place.

# Sets `out_var` to the ZIP's file name for `version`.
function(gcdlcm_zip_file_name version out_var)
  set(${out_var} gcdlcm-${version}-${GCDLCM_DOWNLOAD_NAME}.zip PARENT_SCOPE)
endfunction()
if(CMAKE_SCRIPT_MODE_FILE)
  return()
endif()

set(CPACK_GENERATOR ZIP)
gcdlcm_zip_file_name(${PROJECT_VERSION} file_name)
string(REGEX REPLACE "\\.zip$" "" CPACK_PACKAGE_FILE_NAME ${file_name})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
# Packed by component, cpack takes each component's files in name order;
# otherwise it takes them in the order the file system lists them.
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
get_cmake_property(CPACK_COMPONENTS_ALL COMPONENTS)
list(SORT CPACK_COMPONENTS_ALL)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
