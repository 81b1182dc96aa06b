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

gcdlcm_zip_file_name(${PROJECT_VERSION} file_name)
get_cmake_property(components COMPONENTS)
list(SORT components)
gcdlcm_pack_archive(ZIP ${file_name} "\\.zip" ${components})
