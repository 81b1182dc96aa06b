# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Read by cpack before it packages. The archive writers take the times of the
# packaged files from SOURCE_DATE_EPOCH; some archives also hold each time as
# a local time, which must not depend on the time zone of the build.
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_GCDLCM_SOURCE_DATE_EPOCH})
set(ENV{TZ} UTC)
