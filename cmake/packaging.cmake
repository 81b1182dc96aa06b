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

# The Debian architecture of the target, which names both packages: a
# toolchain file states it; a build for this machine asks dpkg, and elsewhere
# takes the processor's own name.
if(NOT GCDLCM_DEBIAN_ARCH)
  execute_process(COMMAND dpkg --print-architecture
                  OUTPUT_VARIABLE GCDLCM_DEBIAN_ARCH
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT GCDLCM_DEBIAN_ARCH)
    set(GCDLCM_DEBIAN_ARCH ${CMAKE_SYSTEM_PROCESSOR})
  endif()
endif()
# The name of the architecture in the tarball's name, where its programs run
# on more than the Debian architecture they are built for.
if(NOT GCDLCM_DOWNLOAD_NAME)
  set(GCDLCM_DOWNLOAD_NAME ${GCDLCM_DEBIAN_ARCH})
endif()
# What the tarball's README says the program runs on.
if(GCDLCM_OLDEST_PROCESSOR)
  set(GCDLCM_RUNS_ON "It runs on ${GCDLCM_OLDEST_PROCESSOR}, and on every later
processor of the family.")
else()
  set(GCDLCM_RUNS_ON "It runs on processors like the one it was built on.")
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
  # Three sets of files. What every install writes, the .deb included: the
  # program and the README (component Unspecified). What an install into a
  # prefix writes besides (component prefix): the manual page and the
  # licence. What the .deb holds in their place (component debian, only in
  # the .deb): its manual page, the machine-readable copyright file, the
  # changelog and the lintian override.
  gcdlcm_install_program(${CMAKE_INSTALL_BINDIR} Unspecified)
  install(FILES ${PROJECT_SOURCE_DIR}/README.md
          DESTINATION ${CMAKE_INSTALL_DOCDIR})

  # The manual page carries the version and the date of the release, and
  # names the file with the licence text that comes with it, which differs
  # between the prefix, the .deb and the tarball.
  set(licence_in_prefix "The licence text is installed with the program, as
.I share/doc/gcdlcm/LICENSE
under the same prefix as
.IR bin/gcdlcm .")
  set(licence_in_deb "The licence text is in
.IR /usr/share/doc/gcdlcm/copyright .")
  set(licence_in_tarball "The licence text is in the file
.I LICENSE
in the folder that holds the program and this page.")
  foreach(artifact prefix deb tarball)
    set(GCDLCM_LICENCE_FILE "${licence_in_${artifact}}")
    configure_file(${PROJECT_SOURCE_DIR}/docs/gcdlcm.1.in
                   ${PROJECT_BINARY_DIR}/man-${artifact}/gcdlcm.1 @ONLY)
  endforeach()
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
  # a time in the gzip header; so does an install into a prefix.
  set(manuals "")
  foreach(artifact prefix deb)
    set(manual ${PROJECT_BINARY_DIR}/man-${artifact}/gcdlcm.1)
    add_custom_command(
      OUTPUT ${manual}.gz
      COMMAND gzip -9 -n -c ${manual} > ${manual}.gz
      DEPENDS ${manual}
      COMMENT "Compressing the manual page for the ${artifact}"
      VERBATIM)
    list(APPEND manuals ${manual}.gz)
  endforeach()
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
            ${PROJECT_SOURCE_DIR}/cmake/changelog.cmake
    COMMENT "Writing the Debian changelog"
    VERBATIM)
  add_custom_target(manual ALL DEPENDS ${manuals} ${debian_changelog}.gz)

  install(FILES ${PROJECT_BINARY_DIR}/man-prefix/gcdlcm.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT prefix)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
          DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT prefix)

  install(FILES ${PROJECT_BINARY_DIR}/man-deb/gcdlcm.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
          COMPONENT debian EXCLUDE_FROM_ALL)
  install(FILES ${PROJECT_BINARY_DIR}/copyright ${debian_changelog}.gz
          DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT debian EXCLUDE_FROM_ALL)
  # No fortified function can arise in the program: lintian's reason for the
  # tag, and the override, are in the file.
  install(FILES ${PROJECT_SOURCE_DIR}/docs/lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
          RENAME gcdlcm COMPONENT debian EXCLUDE_FROM_ALL)

  # The tarball: one folder with the program, its manual page, the licence
  # and a README for people who download it.
  configure_file(${PROJECT_SOURCE_DIR}/docs/README-linux.txt.in
                 ${PROJECT_BINARY_DIR}/README @ONLY)
  gcdlcm_install_program(. tarball EXCLUDE_FROM_ALL)
  install(FILES ${PROJECT_BINARY_DIR}/man-tarball/gcdlcm.1
                ${PROJECT_BINARY_DIR}/README ${PROJECT_SOURCE_DIR}/LICENSE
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
  set(CPACK_SYSTEM_NAME ${GCDLCM_DOWNLOAD_NAME})
  # One folder, gcdlcm-VERSION-win32 or -win64, as a tarball has, for people
  # who unpack their downloads into one place.
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
  # Packed by component, cpack takes each component's files in name order;
  # otherwise it takes them in the order the file system lists them.
  set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_ALL documents program)
  set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
elseif(GCDLCM_PACKAGE STREQUAL "tarball")
  set(CPACK_GENERATOR TGZ)
  set(CPACK_SYSTEM_NAME linux-${GCDLCM_DOWNLOAD_NAME})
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
  if(CMAKE_CROSSCOMPILING)
    # dpkg-shlibdeps takes the versions to depend on from the packages of the
    # target's own architecture. Rather than installed beside the machine's
    # own, they are fetched from the archive into the build folder and
    # unpacked there: the machine's libraries and its package set stay as
    # they are, and a security update of the machine's C library that has
    # not reached another architecture yet stops nothing. These are the
    # packages of the shared libraries a program of g++ may need.
    set(CPACK_GCDLCM_RUNTIME_PACKAGES libc6 libgcc-s1)
    set(CPACK_GCDLCM_RUNTIME_ROOT ${PROJECT_BINARY_DIR}/debian-runtime)
    list(APPEND CPACK_PRE_BUILD_SCRIPTS
         ${PROJECT_SOURCE_DIR}/cmake/cpack/debian-runtime.cmake)
  endif()
  # One package of what every install writes and the Debian files, without
  # what only an install into a prefix writes.
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_ALL Unspecified debian)
  set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
endif()

include(CPack)
