# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# CHANGELOG.md is the one place where a release's notes are written: each
# release is a heading "## VERSION - YYYY-MM-DD", newest first, followed by
# its notes as "- " items whose further lines are indented by two spaces.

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

# Sets `out_var` to the releases in the changelog at `path`, newest first, as
# a list of its lines, each tagged with what it is:
#   "release VERSION YYYY-MM-DD"  a release's heading
#   "item TEXT"                   the first line of one of its notes
#   "more TEXT"                   a further line of that note
# Each package's changelog is written from this list. A line of the file
# must not hold a semicolon, which CMake takes for a list separator.
function(gcdlcm_read_changelog path out_var)
  file(STRINGS ${path} lines)
  set(entries)
  set(version)
  foreach(line IN LISTS lines)
    if(line MATCHES "^## ")
      if(NOT line MATCHES "${GCDLCM_RELEASE_HEADING}")
        message(FATAL_ERROR "${path}: not a release heading: ${line}")
      endif()
      set(version ${CMAKE_MATCH_1})
      list(APPEND entries "release ${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
    elseif(NOT version)
      # The title and the introduction before the first release.
    elseif(line MATCHES "^- (.*)$")
      list(APPEND entries "item ${CMAKE_MATCH_1}")
    elseif(line MATCHES "^  (.+)$")
      list(APPEND entries "more ${CMAKE_MATCH_1}")
    elseif(NOT line STREQUAL "")
      message(FATAL_ERROR "${path}: not an item of release ${version}: "
                          "${line}")
    endif()
  endforeach()
  set(${out_var} "${entries}" PARENT_SCOPE)
endfunction()
