# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Run by cpack once it has installed the files of an RPM into its staging
# folder, after cmake/cpack/staged.cmake.

# rpmbuild keeps a file's own time where it is older than SOURCE_DATE_EPOCH
# (clamp_mtime_to_source_date_epoch lowers only later ones), and a source
# file's time is when its checkout wrote it. Every entry of an RPM is given
# SOURCE_DATE_EPOCH itself.
file(GLOB_RECURSE entries LIST_DIRECTORIES true ${CPACK_TEMPORARY_DIRECTORY}/*)
if(entries)
  execute_process(COMMAND touch -h -d @${CPACK_GCDLCM_SOURCE_DATE_EPOCH}
                          ${entries} COMMAND_ERROR_IS_FATAL ANY)
endif()
