# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Writes the Debian changelog of PACKAGE to OUTPUT from the project's
# CHANGELOG.md, one entry for each release, signed by MAINTAINER: the notes
# for every download and those with the kind's label.
# A line of CHANGELOG.md must not hold a semicolon, which CMake takes for a
# list separator.
# Usage: cmake -DCHANGELOG=... -DOUTPUT=... -DPACKAGE=... -DMAINTAINER=...
#              -P packaging/deb/changelog.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/changelog.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/module.cmake)

gcdlcm_read_changelog(${CHANGELOG} ${gcdlcm_deb_changelog_label} entries)
set(text "")
set(entry "")
# Closes the entry being written, if any.
macro(finish_entry)
  if(entry)
    string(APPEND text "${entry}\n -- ${MAINTAINER}  ${signed}\n")
    set(entry "")
  endif()
endmacro()

foreach(line IN LISTS entries)
  if(line MATCHES "^release ([^ ]+) (.+)$")
    finish_entry()
    set(version ${CMAKE_MATCH_1})
    # Signed at midnight UTC of the release's date, in the form Debian wants.
    execute_process(COMMAND date -u -R -d ${CMAKE_MATCH_2}
                    OUTPUT_VARIABLE signed OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    if(text)
      string(APPEND text "\n")
    endif()
    set(entry "${PACKAGE} (${version}) unstable; urgency=medium\n\n")
  elseif(line MATCHES "^item (.*)$")
    string(APPEND entry "  * ${CMAKE_MATCH_1}\n")
  elseif(line MATCHES "^more (.*)$")
    string(APPEND entry "    ${CMAKE_MATCH_1}\n")
  endif()
endforeach()
finish_entry()

string(REPLACE "\n" ";" written "${text}")
foreach(line IN LISTS written)
  string(LENGTH "${line}" columns)
  if(columns GREATER 80)
    message(FATAL_ERROR "${CHANGELOG}: a line of the Debian changelog would "
                        "be longer than 80 columns: ${line}")
  endif()
endforeach()
file(WRITE ${OUTPUT} "${text}")
