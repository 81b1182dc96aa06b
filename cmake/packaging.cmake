# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# What is installed, and the release packages made of it: on Linux a tarball
# of the standalone program or, with GCDLCM_PACKAGE=deb, a Debian package of
# the dynamic one; on Windows a ZIP.

set(GCDLCM_MAINTAINER "gcdlcm developers <dev@gcdlcm.invalid>")
set(GCDLCM_PACKAGE tarball CACHE STRING
    "What the package target makes on Linux: tarball or deb")
set_property(CACHE GCDLCM_PACKAGE PROPERTY STRINGS tarball deb)
if(NOT GCDLCM_PACKAGE MATCHES "^(tarball|deb)$")
  message(FATAL_ERROR "GCDLCM_PACKAGE is tarball or deb, not ${GCDLCM_PACKAGE}")
endif()
if(NOT WIN32 AND GCDLCM_PACKAGE STREQUAL "deb" AND GCDLCM_STATIC)
  message(FATAL_ERROR "a Debian package holds the dynamic program: "
                      "GCDLCM_PACKAGE=deb needs GCDLCM_STATIC=OFF")
endif()

# The Debian name of the target's architecture, which names both packages.
# A cross toolchain file sets it; a native build takes it from the processor.
if(NOT GCDLCM_DEBIAN_ARCH)
  set(debian_arches x86_64 amd64 AMD64 amd64 i686 i386 i386 i386 aarch64 arm64
                    armv7l armhf riscv64 riscv64 s390x s390x ppc powerpc)
  list(FIND debian_arches ${CMAKE_SYSTEM_PROCESSOR} at)
  if(at LESS 0)
    set(GCDLCM_DEBIAN_ARCH ${CMAKE_SYSTEM_PROCESSOR})
  else()
    math(EXPR at "${at} + 1")
    list(GET debian_arches ${at} GCDLCM_DEBIAN_ARCH)
  endif()
endif()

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
  gcdlcm_install_program(. program)
  # A person on Windows reads text files with CR LF line ends.
  configure_file(${PROJECT_SOURCE_DIR}/docs/README-windows.txt.in
                 ${PROJECT_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE CRLF)
  configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_BINARY_DIR}/LICENSE.txt
                 @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${PROJECT_BINARY_DIR}/README.txt ${PROJECT_BINARY_DIR}/LICENSE.txt
          DESTINATION . COMPONENT documents)
else()
  gcdlcm_install_program(${CMAKE_INSTALL_BINDIR} Unspecified)

  # The manual page carries the version and the date of the release.
  configure_file(${PROJECT_SOURCE_DIR}/docs/gcdlcm.1.in
                 ${PROJECT_BINARY_DIR}/gcdlcm.1 @ONLY)
  # The Debian package's copyright file, in the machine-readable format, with
  # the licence text as its last paragraph.
  # Read here, the licence makes the build configure again when it changes.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${PROJECT_SOURCE_DIR}/LICENSE)
  file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence_text)
  string(REGEX REPLACE "^MIT License\n\n[^\n]*\n\n" "" licence_text
         "${licence_text}")
  string(REGEX REPLACE "\n$" "" licence_text "${licence_text}")
  string(REPLACE "\n\n" "\n.\n" licence_text "${licence_text}")
  string(REPLACE "\n" "\n " licence_text "${licence_text}")
  configure_file(${PROJECT_SOURCE_DIR}/cmake/debian-copyright.in
                 ${PROJECT_BINARY_DIR}/copyright @ONLY)

  # Debian keeps manual pages and changelogs compressed, without a name or
  # a time in the gzip header.
  set(manual ${PROJECT_BINARY_DIR}/gcdlcm.1.gz)
  add_custom_command(
    OUTPUT ${manual}
    COMMAND gzip -9 -n -c ${PROJECT_BINARY_DIR}/gcdlcm.1 > ${manual}
    DEPENDS ${PROJECT_BINARY_DIR}/gcdlcm.1
    COMMENT "Compressing the manual page"
    VERBATIM)
  set(debian_changelog ${PROJECT_BINARY_DIR}/changelog)
  add_custom_command(
    OUTPUT ${debian_changelog}.gz
    COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${PROJECT_SOURCE_DIR}/CHANGELOG.md
            -DOUTPUT=${debian_changelog} -DPACKAGE=gcdlcm
            "-DMAINTAINER=${GCDLCM_MAINTAINER}"
            -P ${PROJECT_SOURCE_DIR}/cmake/debian-changelog.cmake
    COMMAND gzip -9 -n -f ${debian_changelog}
    DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md
            ${PROJECT_SOURCE_DIR}/cmake/debian-changelog.cmake
    COMMENT "Writing the Debian changelog"
    VERBATIM)
  add_custom_target(manual ALL DEPENDS ${manual} ${debian_changelog}.gz)

  install(FILES ${manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_BINARY_DIR}/copyright
                ${debian_changelog}.gz
          DESTINATION ${CMAKE_INSTALL_DOCDIR})
  # No fortified function can arise in the program: lintian's reason for the
  # tag, and the override, are in the file.
  install(FILES ${PROJECT_SOURCE_DIR}/docs/lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
          RENAME gcdlcm)

  # The tarball: one folder with the program, its manual page, the licence
  # and a README for people who download it.
  configure_file(${PROJECT_SOURCE_DIR}/docs/README-linux.txt.in
                 ${PROJECT_BINARY_DIR}/README @ONLY)
  gcdlcm_install_program(. tarball EXCLUDE_FROM_ALL)
  install(FILES ${PROJECT_BINARY_DIR}/gcdlcm.1 ${PROJECT_BINARY_DIR}/README
                ${PROJECT_SOURCE_DIR}/LICENSE
          DESTINATION . COMPONENT tarball EXCLUDE_FROM_ALL)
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
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/cpack/staged.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/cpack/packaged.cmake)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME win32)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  # Packed by component, cpack takes each component's files in name order;
  # otherwise it takes them in the order the file system lists them.
  set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_ALL documents program)
  set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
elseif(GCDLCM_PACKAGE STREQUAL "tarball")
  set(CPACK_GENERATOR TGZ)
  set(CPACK_SYSTEM_NAME linux-${GCDLCM_DEBIAN_ARCH})
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
  # As for the ZIP: packed by component, the files go in name order.
  set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_ALL tarball)
  set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${GCDLCM_DEBIAN_ARCH})
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
  set(CPACK_DEBIAN_PACKAGE_SECTION math)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # The libraries the program needs, as dpkg-shlibdeps finds them.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()

include(CPack)
