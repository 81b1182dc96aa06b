# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# The Debian package: the program linked with the system's C library, its
# README and manual page, the machine-readable copyright file, the changelog
# and the lintian override, under /usr.
# Its build rules; its facts are in kind.cmake.

if(GCDLCM_STATIC)
  message(FATAL_ERROR "a Debian package holds the program linked with the "
                      "system's libraries: GCDLCM_KIND=deb needs "
                      "GCDLCM_STATIC=OFF")
endif()

# The copyright file, in the machine-readable format, with the licence text
# as its last paragraph. Read here, the licence makes the build configure
# again when it changes.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/LICENSE)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence_text)
string(REGEX REPLACE "^MIT License\n\n[^\n]*\n\n" "" licence_text
       "${licence_text}")
string(REGEX REPLACE "\n$" "" licence_text "${licence_text}")
string(REPLACE "\n\n" "\n.\n" licence_text "${licence_text}")
string(REPLACE "\n" "\n " licence_text "${licence_text}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in
               ${PROJECT_BINARY_DIR}/copyright @ONLY)

# The changelog, compressed as Debian keeps it.
set(debian_changelog ${PROJECT_BINARY_DIR}/changelog)
add_custom_command(
  OUTPUT ${debian_changelog}.gz
  COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${PROJECT_SOURCE_DIR}/CHANGELOG.md
          -DOUTPUT=${debian_changelog} -DPACKAGE=gcdlcm
          "-DMAINTAINER=${GCDLCM_MAINTAINER}"
          -P ${CMAKE_CURRENT_LIST_DIR}/changelog.cmake
  COMMAND gzip -9 -n -f ${debian_changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md
          ${CMAKE_CURRENT_LIST_DIR}/changelog.cmake
          ${CMAKE_CURRENT_LIST_DIR}/kind.cmake
          ${PROJECT_SOURCE_DIR}/cmake/changelog.cmake
  COMMENT "Writing the Debian changelog"
  VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${debian_changelog}.gz)

install(FILES ${PROJECT_BINARY_DIR}/copyright ${debian_changelog}.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT debian EXCLUDE_FROM_ALL)
# Its README speaks to those who install the package.
gcdlcm_deb_file_name(${PROJECT_VERSION} deb_file)
gcdlcm_install_package_readme(debian
  ABOUT "This is the Debian package of gcdlcm for ${GCDLCM_DEBIAN_ARCH},
`${deb_file}`, for Debian 12 and the systems built on it. It installs the
program `/usr/bin/gcdlcm`, which asks for two integers and writes their
greatest common divisor and least common multiple, and its manual page."
  FILES "This folder, `/usr/share/doc/gcdlcm`, holds this file, the licence in
`copyright` and the package's history in `changelog.gz`."
  INSTALL "sudo apt install ./${deb_file}"
  VERIFY "dpkg --verify gcdlcm"
  REMOVE "sudo apt remove gcdlcm"
  LICENCE /usr/share/doc/gcdlcm/copyright)
# No fortified function can arise in the program: lintian's reason for the
# tag, and the override, are in the file.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME gcdlcm COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${GCDLCM_DEBIAN_ARCH})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME ${deb_file})
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program needs, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps takes the versions to depend on from the packages of the
# target's own architecture. Those of the machine's own architecture are
# installed; those of another one the kind's `prepare` fetches from the
# archive and unpacks in the build folder before the build: the machine's
# libraries and its package set stay as they are, and the build itself
# needs no network.
execute_process(COMMAND dpkg --print-architecture
                OUTPUT_VARIABLE machine_arch OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
if(NOT GCDLCM_DEBIAN_ARCH STREQUAL machine_arch)
  set(CPACK_GCDLCM_RUNTIME_ROOT ${PROJECT_BINARY_DIR}/debian-runtime)
endif()
list(APPEND CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/runtime.cmake)
list(APPEND CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/packaged.cmake)
# One package of what every install writes and the Debian files, without
# what only an install into a prefix writes.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL Unspecified debian)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
