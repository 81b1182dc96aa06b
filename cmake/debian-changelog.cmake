# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Writes the Debian changelog of PACKAGE to OUTPUT from the project's
# CHANGELOG.md, one entry for each release, signed by MAINTAINER. It holds
# what concerns the .deb: an item that begins with the name of other
# downloads and a colon (GCDLCM_OTHER_DOWNLOADS), with its further lines, is
# left out. A placeholder left in an item, such as a literal VERSION, stops
# it.
# A line of CHANGELOG.md must not hold a semicolon, which CMake takes for a
# list separator.
# Usage: cmake -DCHANGELOG=... -DOUTPUT=... -DPACKAGE=... -DMAINTAINER=...
#              -P debian-changelog.cmake

include(${CMAKE_CURRENT_LIST_DIR}/changelog.cmake)

file(STRINGS ${CHANGELOG} lines)
set(text "")
set(entry "")
# Closes the entry being written, if any.
macro(finish_entry)
  if(entry)
    string(APPEND text "${entry}\n -- ${MAINTAINER}  ${signed}\n")
    set(entry "")
  endif()
endmacro()

set(skipping OFF)
foreach(line IN LISTS lines)
  if(line MATCHES "^- ")
    set(skipping OFF)
    if(line MATCHES "^- (${GCDLCM_OTHER_DOWNLOADS}): ")
      set(skipping ON)
    endif()
  elseif(NOT line MATCHES "^  ")
    set(skipping OFF)
  endif()
  if(version AND line MATCHES "(^|[^A-Za-z])VERSION([^A-Za-z]|$)")
    message(FATAL_ERROR "${CHANGELOG}: a placeholder in release ${version}: "
                        "${line}")
  endif()
  if(skipping)
    # An item for other downloads, or a further line of one.
  elseif(line MATCHES "^## ")
    finish_entry()
    if(NOT line MATCHES "${GCDLCM_RELEASE_HEADING}")
      message(FATAL_ERROR "${CHANGELOG}: not a release heading: ${line}")
    endif()
    set(version ${CMAKE_MATCH_1})
    # Signed at midnight UTC of the release's date, in the form Debian wants.
    execute_process(COMMAND date -u -R -d ${CMAKE_MATCH_2}
                    OUTPUT_VARIABLE signed OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    if(text)
      string(APPEND text "\n")
    endif()
    set(entry "${PACKAGE} (${version}) unstable; urgency=medium\n\n")
  elseif(NOT version)
    # The title and the introduction before the first release.
  elseif(line MATCHES "^- (.*)$")
    string(APPEND entry "  * ${CMAKE_MATCH_1}\n")
  elseif(line MATCHES "^  (.+)$")
    string(APPEND entry "    ${CMAKE_MATCH_1}\n")
  elseif(NOT line STREQUAL "")
    message(FATAL_ERROR "${CHANGELOG}: not an item of release ${version}: "
                        "${line}")
  endif()
endforeach()
finish_entry()

string(REPLACE "\n" ";" written "${text}")
foreach(line IN LISTS written)
  string(LENGTH "${line}" length)
  if(length GREATER 80)
    message(FATAL_ERROR "${CHANGELOG}: a line of the Debian changelog would "
                        "be longer than 80 columns: ${line}")
  endif()
endforeach()
file(WRITE ${OUTPUT} "${text}")
