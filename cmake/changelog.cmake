# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

cmake_policy(VERSION 3.25)

# CHANGELOG.md is the one place where a release's notes are written: each
# release is a heading "## VERSION - YYYY-MM-DD", newest first, followed by
# its notes as "- " items whose further lines are indented by two spaces.

# An item that concerns one kind of download alone begins with its label and
# a colon, "Windows: ..."; it goes into that kind's changelog, and no other.
# Each kind's facts state its label (gcdlcm_KIND_changelog_label, in
# packaging/KIND/kind.cmake).
set(gcdlcm_changelog_kinds ${CMAKE_CURRENT_LIST_DIR}/../packaging)

# Sets `out_var` to the labels of every package kind.
function(gcdlcm_download_labels out_var)
  file(GLOB kinds_facts ${gcdlcm_changelog_kinds}/*/kind.cmake)
  set(labels)
  foreach(facts IN LISTS kinds_facts)
    get_filename_component(folder ${facts} DIRECTORY)
    get_filename_component(kind ${folder} NAME)
    set(gcdlcm_${kind}_changelog_label)
    include(${facts})
    list(APPEND labels ${gcdlcm_${kind}_changelog_label})
  endforeach()
  set(${out_var} ${labels} PARENT_SCOPE)
endfunction()

# A release's heading; it matches the version first, then the date.
set(GCDLCM_RELEASE_HEADING
    "^## ([0-9]+\\.[0-9]+\\.[0-9]+) - ([0-9]+-[0-9]+-[0-9]+)$")

# Sets `version_var` to the version of the newest release in the changelog
# at `path`, and `date_var` to its date.
function(gcdlcm_newest_release path version_var date_var)
  file(STRINGS ${path} headings REGEX "^## ")
  list(GET headings 0 newest)
  if(NOT newest MATCHES "${GCDLCM_RELEASE_HEADING}")
    message(FATAL_ERROR "${path}: not a release heading: ${newest}")
  endif()
  set(${version_var} ${CMAKE_MATCH_1} PARENT_SCOPE)
  set(${date_var} ${CMAKE_MATCH_2} PARENT_SCOPE)
endfunction()

# Stops the build unless the newest release in the changelog at `path` is
# `version`, the project's own, and sets `date_var` to its date: the one
# date of the release, which every text that gives one takes. The build
# configures again when the changelog changes.
function(gcdlcm_check_release_notes path version date_var)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
  gcdlcm_newest_release(${path} newest date)
  if(NOT newest VERSION_EQUAL version)
    message(FATAL_ERROR "${path} describes ${newest} last, but the project "
                        "is version ${version}")
  endif()
  set(${date_var} ${date} PARENT_SCOPE)
endfunction()

# Sets `out_var` to the releases in the changelog at `path`, newest first, as
# a list of its lines, each tagged with what it is:
#   "release VERSION YYYY-MM-DD"  a release's heading
#   "item TEXT"                   the first line of one of its notes
#   "more TEXT"                   a further line of that note
# Each package's changelog is written from this list: the notes for every
# download, and those labelled `label` (a kind's changelog label). A
# placeholder, a VERSION left in a note, stops it. A line of the file must
# not hold a semicolon, which CMake takes for a list separator.
function(gcdlcm_read_changelog path label out_var)
  gcdlcm_download_labels(labels)
  file(STRINGS ${path} lines)
  set(entries)
  set(version)
  set(skipping OFF)
  foreach(line IN LISTS lines)
    if(line MATCHES "^- ")
      set(skipping OFF)
      if(line MATCHES "^- ([^ :]+): " AND CMAKE_MATCH_1 IN_LIST labels
         AND NOT CMAKE_MATCH_1 STREQUAL label)
        set(skipping ON)
      endif()
    elseif(NOT line MATCHES "^  ")
      set(skipping OFF)
    endif()
    if(version AND line MATCHES "(^|[^A-Za-z])VERSION([^A-Za-z]|$)")
      message(FATAL_ERROR "${path}: a placeholder in release ${version}: "
                          "${line}")
    endif()
    if(skipping)
      # A note for another kind of download, or a further line of one.
    elseif(line MATCHES "^## ")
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
