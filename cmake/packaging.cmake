# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# What is installed, and the release packages made of it: a Debian package
# for Linux and a ZIP for Windows.

if(WIN32)
  install(TARGETS gcdlcm RUNTIME DESTINATION .)
  install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION .)
else()
  install(TARGETS gcdlcm RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  # Debian keeps manual pages compressed.
  set(manual ${PROJECT_BINARY_DIR}/gcdlcm.1.gz)
  add_custom_command(
    OUTPUT ${manual}
    COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/docs/gcdlcm.1 > ${manual}
    DEPENDS ${PROJECT_SOURCE_DIR}/docs/gcdlcm.1
    COMMENT "Compressing the manual page"
    VERBATIM)
  add_custom_target(manual ALL DEPENDS ${manual})
  install(FILES ${manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${PROJECT_SOURCE_DIR}/README.md
          DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

set(CPACK_PACKAGE_NAME gcdlcm)
set(CPACK_PACKAGE_VENDOR "gcdlcm developers")
set(CPACK_PACKAGE_CONTACT "gcdlcm developers <dev@gcdlcm.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "greatest common divisor and least common multiple of two integers")
set(CPACK_PACKAGE_DESCRIPTION
    "An interactive console program that asks for two integers, in decimal, \
octal or hexadecimal, and writes their greatest common divisor and least \
common multiple.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME win32)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION math)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # Finds the libraries the program needs; a static program needs none.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()

include(CPack)
