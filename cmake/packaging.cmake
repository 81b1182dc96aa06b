# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# What an install writes, and the package that the package target makes of
# it: one of the kinds in packaging/, as GCDLCM_KIND names it.

include(${CMAKE_CURRENT_LIST_DIR}/wrap.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/architectures.cmake)

set(GCDLCM_MAINTAINER "gcdlcm developers <dev@gcdlcm.invalid>")

# The Debian architecture of the target: a toolchain file states it; a build
# for this machine asks dpkg, and elsewhere takes the processor's own name.
if(NOT GCDLCM_DEBIAN_ARCH)
  execute_process(COMMAND dpkg --print-architecture
                  OUTPUT_VARIABLE GCDLCM_DEBIAN_ARCH
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT GCDLCM_DEBIAN_ARCH)
    set(GCDLCM_DEBIAN_ARCH ${CMAKE_SYSTEM_PROCESSOR})
  endif()
endif()
gcdlcm_derived_facts()

# Installs the program to `destination` in `component`, with what follows
# (EXCLUDE_FROM_ALL), and without the sections that only name the compilers,
# which Debian's packaging tools remove too.
function(gcdlcm_install_program destination component)
  install(TARGETS gcdlcm RUNTIME DESTINATION ${destination}
          COMPONENT ${component} ${ARGN})
  if(NOT WIN32)
    install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\"
        --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${destination}/gcdlcm\"
        COMMAND_ERROR_IS_FATAL ANY)"
      COMPONENT ${component} ${ARGN})
  endif()
endfunction()

if(WIN32)
  # One folder: the program, and the licence with the CR LF line ends that
  # a person on Windows reads.
  gcdlcm_install_program(. program)
  configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_BINARY_DIR}/LICENSE.txt
                 @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${PROJECT_BINARY_DIR}/LICENSE.txt
          DESTINATION . COMPONENT documents)
else()
  # The manual page carries the version and the date of the release
  # (GCDLCM_RELEASE_DATE, CHANGELOG.md's). Debian
  # keeps manual pages compressed, without a name or a time in the gzip
  # header, and so does an install into a prefix.
  set(GCDLCM_MANUAL ${PROJECT_BINARY_DIR}/gcdlcm.1)
  configure_file(${PROJECT_SOURCE_DIR}/docs/gcdlcm.1.in ${GCDLCM_MANUAL} @ONLY)
  add_custom_command(
    OUTPUT ${GCDLCM_MANUAL}.gz
    COMMAND gzip -9 -n -c ${GCDLCM_MANUAL} > ${GCDLCM_MANUAL}.gz
    DEPENDS ${GCDLCM_MANUAL}
    COMMENT "Compressing the manual page"
    VERBATIM)
  add_custom_target(manual ALL DEPENDS ${GCDLCM_MANUAL}.gz)

  # What every install writes, a package's included (component
  # Unspecified): the program and the manual page, which is all the
  # documentation an install into a prefix needs. What that install writes
  # besides (component prefix): the licence, which a package carries in its
  # own way. The project's README.md speaks of the source tree, and stays
  # there.
  gcdlcm_install_program(${CMAKE_INSTALL_BINDIR} Unspecified)
  install(FILES ${GCDLCM_MANUAL}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
          DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT prefix)
endif()

if(NOT GCDLCM_KIND)
  return()
endif()

set(CPACK_PACKAGE_NAME gcdlcm)
set(CPACK_PACKAGE_VENDOR "the gcdlcm developers")
set(CPACK_PACKAGE_CONTACT "${GCDLCM_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "greatest common divisor and least common multiple of two integers")
# Debian's lines of a description stay within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "An interactive console program that asks for two integers, in decimal,
octal or hexadecimal, and writes their greatest common divisor and least
common multiple. The results are exact for every pair of 32-bit operands.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
# The packages' times come from SOURCE_DATE_EPOCH, not from the clock or the
# files' own times.
set(CPACK_GCDLCM_SOURCE_DATE_EPOCH ${GCDLCM_SOURCE_DATE_EPOCH})
set(CPACK_GCDLCM_AR ${CMAKE_AR})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/cpack/config.cmake)
# A kind's module appends its own scripts to these.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/cpack/staged.cmake)
set(CPACK_POST_BUILD_SCRIPTS)

# A build with an architecture's toolchain file makes a release's download,
# whose bytes SHA256SUMS lists; a build for this machine alone does not, and
# its texts say so.
if(GCDLCM_OLDEST_PROCESSOR)
  set(GCDLCM_RELEASE_DOWNLOAD ON)
else()
  set(GCDLCM_RELEASE_DOWNLOAD OFF)
endif()

# Installs, in `component`, the README of a package that a package manager
# installs, as README.md in the docs' folder: ABOUT, the sentences that say
# what the package is; FILES, those on where it keeps this file, its licence
# and its history; the commands that INSTALL, VERIFY and REMOVE it, one
# argument a line; and LICENCE, the path of its licence. The manual page
# says the rest.
function(gcdlcm_install_package_readme component)
  cmake_parse_arguments(PARSE_ARGV 1 readme "" "ABOUT;FILES;LICENCE"
                        "INSTALL;VERIFY;REMOVE")
  gcdlcm_wrap("${readme_ABOUT}" GCDLCM_PACKAGE_ABOUT)
  gcdlcm_wrap("${readme_FILES}" GCDLCM_PACKAGE_FILES)
  if(GCDLCM_RELEASE_DOWNLOAD)
    gcdlcm_wrap("Before you install it, check the package against
`SHA256SUMS` from the same release, in the folder that holds both:"
                GCDLCM_PACKAGE_DOWNLOAD_CHECK)
    string(APPEND GCDLCM_PACKAGE_DOWNLOAD_CHECK
           "\n\n    sha256sum --check --ignore-missing SHA256SUMS")
  else()
    gcdlcm_wrap("This package was built on its own machine, not for a
release." GCDLCM_PACKAGE_DOWNLOAD_CHECK)
  endif()
  # The lines of an indented block.
  list(JOIN readme_INSTALL "\n    " GCDLCM_PACKAGE_INSTALL)
  list(JOIN readme_VERIFY "\n    " GCDLCM_PACKAGE_VERIFY)
  list(JOIN readme_REMOVE "\n    " GCDLCM_PACKAGE_REMOVAL)
  set(GCDLCM_PACKAGE_LICENCE "${readme_LICENCE}")
  configure_file(${PROJECT_SOURCE_DIR}/packaging/README-package.md.in
                 ${PROJECT_BINARY_DIR}/README-package.md @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/README-package.md
          DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME README.md
          COMPONENT ${component} EXCLUDE_FROM_ALL)
endfunction()

# Writes `output`, the README.txt of a Windows download, with the CR LF
# line ends that a person on Windows reads: HOLDS, the paragraphs on what
# the download holds and where it puts it; EDITION, which Windows its
# program is for; START, how to start the program from there; FOLDER, the
# folder below C:\ that the examples are typed in, and POWERSHELL_PATH, what
# PowerShell needs before the program's name in it; MORE, sections of the
# download's own before the licence. The rest, the dialogue included, is the
# same for every Windows download.
function(gcdlcm_configure_windows_readme output)
  cmake_parse_arguments(PARSE_ARGV 1 readme ""
                        "HOLDS;EDITION;START;FOLDER;POWERSHELL_PATH;MORE" "")
  foreach(part HOLDS EDITION START FOLDER POWERSHELL_PATH MORE)
    # configure_file ends the lines of the template with CR LF, not those
    # inside a value.
    string(REPLACE "\n" "\r\n" GCDLCM_WINDOWS_${part} "${readme_${part}}")
  endforeach()
  configure_file(${PROJECT_SOURCE_DIR}/packaging/README-windows.txt.in
                 ${output} @ONLY NEWLINE_STYLE CRLF)
endfunction()

# Packs the components that follow into an archive of the cpack generator
# `generator`, `file_name`, whose one folder is named as the file without
# its extension `extension`. Packed by component, cpack takes each
# component's files in name order; otherwise it takes them in the order the
# file system lists them.
macro(gcdlcm_pack_archive generator file_name extension)
  set(CPACK_GENERATOR ${generator})
  string(REGEX REPLACE "${extension}$" "" CPACK_PACKAGE_FILE_NAME ${file_name})
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
  set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_ALL ${ARGN})
  set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
endmacro()

# The kind's module sets the generator and what goes into the package; its
# file name comes from the kind's own gcdlcm_KIND_file_name, among its facts
# (kind.cmake), which cmake/options.cmake reads. A kind whose package is a
# file of the build, not an archive, writes it to CPACK_PACKAGE_DIRECTORY
# with a package target of its own, and cpack is left out.
include(${PROJECT_SOURCE_DIR}/packaging/${GCDLCM_KIND}/module.cmake)
if(NOT TARGET package)
  include(CPack)
endif()
