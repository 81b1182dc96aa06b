# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Run by cpack once it has staged the MSI's files, a folder for each
# component: makes the installer of them with make-msi.cmake.
file(GLOB_RECURSE files LIST_DIRECTORIES false ${CPACK_TEMPORARY_DIRECTORY}/*)
set(msi ${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_GCDLCM_MSI_FILE_NAME})
execute_process(
  COMMAND ${CMAKE_COMMAND} -D VERSION=${CPACK_PACKAGE_VERSION}
          -D MSI_ARCH=${CPACK_GCDLCM_MSI_ARCH}
          "-D MANUFACTURER=${CPACK_PACKAGE_VENDOR}"
          "-D FILES=${files}"
          -D ICON=${CPACK_GCDLCM_MSI_ICON}
          -D OUTPUT=${msi}
          -D SOURCE_DATE_EPOCH=${CPACK_GCDLCM_SOURCE_DATE_EPOCH}
          -P ${CPACK_GCDLCM_MSI_SCRIPT}
  COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_EXTERNAL_BUILT_PACKAGES ${msi})
