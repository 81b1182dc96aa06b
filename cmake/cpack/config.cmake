# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Read by cpack before it packages. The archive writers take the times of the
# packaged files from SOURCE_DATE_EPOCH; a ZIP also holds each time as a local
# time, which must not depend on the time zone of the build.
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_GCDLCM_SOURCE_DATE_EPOCH})
set(ENV{TZ} UTC)

# dpkg-shlibdeps looks for the program's libraries, and their versions, among
# the packages of the package's own architecture, not the build machine's.
if(CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
  set(ENV{DEB_HOST_ARCH} ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE})
endif()
