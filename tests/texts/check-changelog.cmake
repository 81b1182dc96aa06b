# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Checks the newest release of CHANGELOG.md against what the release makes:
# for each kind of download that an architecture gets (the listing's
# packages), one of its items begins with the kind's label and a colon
# (gcdlcm_KIND_changelog_label), as the changelogs' reader sorts it; and the
# manual page MANUAL, as the build configured it, gives the release's date.
# Usage: cmake -D CHANGELOG=CHANGELOG.md -D MANUAL=BUILD_DIR/gcdlcm.1
#              -P tests/texts/check-changelog.cmake

cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/architectures.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/changelog.cmake)

# Stops with one line that says what is wrong, its arguments joined.
function(fail)
  string(CONCAT why ${ARGN})
  message(NOTICE "check-changelog: ${why}")
  message(FATAL_ERROR "the changelog does not describe the release")
endfunction()

gcdlcm_newest_release(${CHANGELOG} version date)

# The kinds that the release makes, each with its label.
set_property(GLOBAL PROPERTY made_kinds)
# Notes the kind of the record in scope, once.
function(note_kind)
  get_property(kinds GLOBAL PROPERTY made_kinds)
  if(NOT GCDLCM_KIND IN_LIST kinds)
    set_property(GLOBAL APPEND PROPERTY made_kinds ${GCDLCM_KIND})
    set_property(GLOBAL PROPERTY label_of_${GCDLCM_KIND}
                 "${GCDLCM_CHANGELOG_LABEL}")
  endif()
endfunction()
gcdlcm_each_record(note_kind ON ${version})
get_property(kinds GLOBAL PROPERTY made_kinds)

set(missing)
set(found)
foreach(kind IN LISTS kinds)
  get_property(label GLOBAL PROPERTY label_of_${kind})
  if(label STREQUAL "")
    fail("packaging/${kind}/kind.cmake states no "
         "gcdlcm_${kind}_changelog_label")
  endif()
  # The items that the kind's changelog takes, of the newest release alone:
  # those up to the second release's heading.
  gcdlcm_read_changelog(${CHANGELOG} ${label} entries)
  set(releases 0)
  set(named OFF)
  foreach(entry IN LISTS entries)
    if(entry MATCHES "^release ")
      math(EXPR releases "${releases} + 1")
    elseif(releases EQUAL 1 AND entry MATCHES "^item ${label}: ")
      set(named ON)
    endif()
  endforeach()
  if(named)
    list(APPEND found "${label} (${kind})")
  else()
    list(APPEND missing "\"${label}:\" (${kind})")
  endif()
endforeach()
if(missing)
  list(JOIN missing ", " missing)
  fail("${CHANGELOG}: ${version} has no item that begins with the label of "
       "a kind of download that the release makes: ${missing}")
endif()

file(STRINGS ${MANUAL} heading REGEX "^\\.TH ")
if(NOT heading MATCHES "^\\.TH [^ ]+ [^ ]+ ${date} ")
  fail("${MANUAL} is not dated ${date}, the date of ${version} in "
       "${CHANGELOG}: ${heading}")
endif()

list(JOIN found ", " found)
message(NOTICE "check-changelog: ${version} (${date}) has an item for each "
               "kind of download the release makes: ${found}; the manual "
               "page gives its date")
