# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Looks for the target's libraries, headers and packages only below
# GCDLCM_TARGET_ROOT, where Debian's cross packages install them, and for
# programs on the build machine, which runs them.
set(CMAKE_FIND_ROOT_PATH ${GCDLCM_TARGET_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
