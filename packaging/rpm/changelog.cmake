# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Writes the %changelog of an RPM to OUTPUT from the project's CHANGELOG.md:
# one entry for each release, newest first, headed by the release's date,
# PACKAGER and the version-release VERSION-RELEASE, with the package's
# release from the module; the notes for every download and those with the
# kind's label.
# Usage: cmake -DCHANGELOG=... -DOUTPUT=... -DPACKAGER=...
#              -P packaging/rpm/changelog.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/changelog.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/module.cmake)

gcdlcm_read_changelog(${CHANGELOG} ${gcdlcm_rpm_changelog_label} entries)
set(text "")
foreach(line IN LISTS entries)
  if(line MATCHES "^release ([^ ]+) (.+)$")
    set(version ${CMAKE_MATCH_1})
    # rpm wants the day of the week, in English, which must fit the date.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C
                            date -u -d ${CMAKE_MATCH_2} "+%a %b %d %Y"
                    OUTPUT_VARIABLE day OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    if(text)
      string(APPEND text "\n")
    endif()
    string(APPEND text
           "* ${day} ${PACKAGER} - ${version}-${GCDLCM_RPM_RELEASE}\n")
  else()
    # rpmbuild expands a macro in the changelog: a per cent sign is doubled.
    string(REGEX REPLACE "^(item|more) " "" note "${line}")
    string(REPLACE "%" "%%" note "${note}")
    if(line MATCHES "^item ")
      string(APPEND text "- ${note}\n")
    else()
      string(APPEND text "  ${note}\n")
    endif()
  endif()
endforeach()
file(WRITE ${OUTPUT} "${text}")
