# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# CHANGELOG.md is the one place where a release's notes are written: each
# release is a heading "## VERSION - YYYY-MM-DD", newest first, followed by
# its notes as "- " items whose further lines are indented by two spaces.

# The downloads other than the .deb that an item of the changelog may begin
# with, followed by a colon, when it concerns only them.
set(GCDLCM_OTHER_DOWNLOADS "Windows|Tarballs")

# A release's heading; it matches the version first, then the date.
set(GCDLCM_RELEASE_HEADING
    "^## ([0-9]+\\.[0-9]+\\.[0-9]+) - ([0-9]+-[0-9]+-[0-9]+)$")

# Sets `version_var` to the version of the newest release in the changelog
# at `path`.
function(gcdlcm_newest_release path version_var)
  file(STRINGS ${path} headings REGEX "^## ")
  list(GET headings 0 newest)
  if(NOT newest MATCHES "${GCDLCM_RELEASE_HEADING}")
    message(FATAL_ERROR "${path}: not a release heading: ${newest}")
  endif()
  set(${version_var} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

# Stops the build unless the newest release in the changelog at `path` is
# `version`, the project's own.
function(gcdlcm_check_release_notes path version)
  gcdlcm_newest_release(${path} newest)
  if(NOT newest VERSION_EQUAL version)
    message(FATAL_ERROR "${path} describes ${newest} last, but the project "
                        "is version ${version}")
  endif()
endfunction()
