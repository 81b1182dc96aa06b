# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# The RPM, for Fedora, RHEL and its rebuilds, and openSUSE: the program
# linked with the system's C library, its README and manual page, the
# licence under /usr/share/licenses and the changelog, under /usr. rpmbuild's
# own generator writes its Requires.
# Its build rules; its facts are in kind.cmake.

if(GCDLCM_STATIC)
  message(FATAL_ERROR "an RPM holds the program linked with the system's "
                      "libraries: GCDLCM_KIND=rpm needs GCDLCM_STATIC=OFF")
endif()
# A build for this machine, with no toolchain file, names the processor as
# rpm does on the processors the project makes RPMs for.
if(NOT GCDLCM_RPM_ARCH)
  set(GCDLCM_RPM_ARCH ${CMAKE_SYSTEM_PROCESSOR})
endif()

set(rpm_changelog ${PROJECT_BINARY_DIR}/rpm-changelog)
add_custom_command(
  OUTPUT ${rpm_changelog}
  COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${PROJECT_SOURCE_DIR}/CHANGELOG.md
          -DOUTPUT=${rpm_changelog} "-DPACKAGER=${GCDLCM_MAINTAINER}"
          -P ${CMAKE_CURRENT_LIST_DIR}/changelog.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md
          ${CMAKE_CURRENT_LIST_DIR}/changelog.cmake
          ${CMAKE_CURRENT_LIST_DIR}/kind.cmake
          ${PROJECT_SOURCE_DIR}/cmake/changelog.cmake
  COMMENT "Writing the RPM changelog"
  VERBATIM)
add_custom_target(rpm_changelog ALL DEPENDS ${rpm_changelog})

# The licence where the RPM distributions keep every package's.
set(licence_dir ${CMAKE_INSTALL_DATADIR}/licenses/${PROJECT_NAME})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${licence_dir}
        COMPONENT rpm EXCLUDE_FROM_ALL)
# Its README speaks to those who install the package.
gcdlcm_rpm_file_name(${PROJECT_VERSION} rpm_file)
gcdlcm_install_package_readme(rpm
  ABOUT "This is the RPM of gcdlcm for ${GCDLCM_RPM_ARCH}, `${rpm_file}`, for
the distributions whose C library is glibc 2.34 or later: Fedora 35 and
later, Red Hat Enterprise Linux 9 and its rebuilds, and openSUSE
Tumbleweed. It installs the program `/usr/bin/gcdlcm`, which asks for two
integers and writes their greatest common divisor and least common
multiple, and its manual page."
  FILES "This file is in `/usr/share/doc/gcdlcm`, the licence in
`/usr/share/licenses/gcdlcm`, and `rpm -q --changelog gcdlcm` shows the
package's history."
  INSTALL "sudo dnf install ./${rpm_file}"
          "sudo zypper install ./${rpm_file}     # on openSUSE"
  VERIFY "rpm -V gcdlcm"
  REMOVE "sudo dnf remove gcdlcm"
         "sudo zypper remove gcdlcm            # on openSUSE"
  LICENCE /usr/share/licenses/gcdlcm/LICENSE)

set(CPACK_GENERATOR RPM)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_RPM_FILE_NAME ${rpm_file})
set(CPACK_RPM_PACKAGE_RELEASE ${GCDLCM_RPM_RELEASE})
set(CPACK_RPM_PACKAGE_ARCHITECTURE ${GCDLCM_RPM_ARCH})
set(CPACK_RPM_PACKAGE_LICENSE MIT)
# The group of openSUSE, the one distribution that still sorts by group.
set(CPACK_RPM_PACKAGE_GROUP "Productivity/Scientific/Math")
# An RPM's summary starts with a capital, as the project's description does.
set(CPACK_RPM_PACKAGE_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RPM_CHANGELOG_FILE ${rpm_changelog})
# Installed where the distributions put it, not wherever the user says:
# no Prefix, which cpack writes by default.
set(CPACK_PACKAGE_RELOCATABLE OFF)
# The folders of the system belong to the system's own packages; the
# package owns only its own docs and licence folders.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    /usr/share/man /usr/share/man/man1 /usr/share/licenses)
set(CPACK_RPM_USER_FILELIST
    "%doc /usr/${CMAKE_INSTALL_DOCDIR}/README.md"
    "%license /usr/${licence_dir}/LICENSE")
set(CPACK_RPM_COMPRESSION_TYPE xz)
list(APPEND CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/staged.cmake)
# No links to the program under /usr/lib/.build-id, which would own folders
# of the system; the target's strip and objdump for rpmbuild's own
# stripping, which a cross build's program needs. Every time in the package
# is SOURCE_DATE_EPOCH, and the build host is not the machine's name. The
# database that rpmbuild opens is one in cpack's folder, not ~/.rpmdb,
# which Debian's rpm would make.
string(JOIN "\n" CPACK_RPM_SPEC_MORE_DEFINE
       "%define _dbpath %{_topdir}/rpmdb"
       "%define _build_id_links none"
       "%define __strip ${CMAKE_STRIP}"
       "%define __objdump ${CMAKE_OBJDUMP}"
       "%define use_source_date_epoch_as_buildtime 1"
       "%define clamp_mtime_to_source_date_epoch 1"
       "%define _buildhost reproducible"
       "%define packager ${GCDLCM_MAINTAINER}")
# One package of what every install writes and the licence, without what
# only an install into a prefix writes.
set(CPACK_RPM_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL Unspecified rpm)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
