# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Sets `out_var` to `text` broken at spaces into lines of at most 79
# columns, the width of the artifacts' plain texts; the line ends of `text`
# count as spaces. The text is cut as a string, never split as a list, so
# that every character of it, a ";" or a "[" included, stays as it is.
function(gcdlcm_wrap text out_var)
  string(REPLACE "\n" " " rest "${text}")
  set(wrapped "")
  string(LENGTH "${rest}" columns)
  while(columns GREATER 79)
    # The last space that leaves the line within 79 columns, or else the
    # first one, after a word longer than a line.
    string(SUBSTRING "${rest}" 0 80 head)
    string(FIND "${head}" " " at REVERSE)
    if(at LESS 0)
      string(FIND "${rest}" " " at)
      if(at LESS 0)
        break()
      endif()
    endif()
    string(SUBSTRING "${rest}" 0 ${at} line)
    string(SUBSTRING "${rest}" ${at} -1 rest)
    string(REGEX REPLACE " +$" "" line "${line}")
    string(REGEX REPLACE "^ +" "" rest "${rest}")
    string(APPEND wrapped "${line}\n")
    string(LENGTH "${rest}" columns)
  endwhile()
  string(APPEND wrapped "${rest}")
  set(${out_var} "${wrapped}" PARENT_SCOPE)
endfunction()
