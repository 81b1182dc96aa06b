# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# CHANGELOG.md is the one place where a release's notes are written: each
# release is a heading "## VERSION - YYYY-MM-DD", newest first, followed by
# its notes as "- " items whose further lines are indented by two spaces.

# Sets `version_var` and `date_var` to the version and the date of the newest
# release in the changelog at `path`.
function(gcdlcm_newest_release path version_var date_var)
  file(STRINGS ${path} headings REGEX "^## ")
  list(GET headings 0 newest)
  if(NOT newest MATCHES "^## ([0-9]+\\.[0-9]+\\.[0-9]+) - ([0-9]+-[0-9]+-[0-9]+)$")
    message(FATAL_ERROR "${path}: not a release heading: ${newest}")
  endif()
  set(${version_var} ${CMAKE_MATCH_1} PARENT_SCOPE)
  set(${date_var} ${CMAKE_MATCH_2} PARENT_SCOPE)
endfunction()

# Sets `epoch_var` to the seconds from 1970-01-01 to midnight UTC of `date`
# (YYYY-MM-DD), by the proleptic Gregorian calendar.
function(gcdlcm_epoch_of_date date epoch_var)
  string(REGEX MATCH "^([0-9]+)-0*([0-9]+)-0*([0-9]+)$" matched ${date})
  if(NOT matched)
    message(FATAL_ERROR "not a date: ${date}")
  endif()
  set(year ${CMAKE_MATCH_1})
  set(month ${CMAKE_MATCH_2})
  set(day ${CMAKE_MATCH_3})
  # Counts from March, so that a leap day is the last day of its year.
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR month "${month} + 9")
  else()
    math(EXPR month "${month} - 3")
  endif()
  math(EXPR days "365 * ${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 \
    + (153 * ${month} + 2) / 5 + ${day} - 1 - 719468")
  math(EXPR epoch "${days} * 86400")
  set(${epoch_var} ${epoch} PARENT_SCOPE)
endfunction()

# Formats `epoch` with string(TIMESTAMP)'s `format`, in UTC.
function(gcdlcm_format_epoch epoch format output_var)
  set(saved "$ENV{SOURCE_DATE_EPOCH}")
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
  string(TIMESTAMP formatted "${format}" UTC)
  set(ENV{SOURCE_DATE_EPOCH} "${saved}")
  set(${output_var} ${formatted} PARENT_SCOPE)
endfunction()
