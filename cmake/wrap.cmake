# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Sets `out_var` to `text` broken at spaces into lines of at most 79
# columns, the width of the artifacts' plain texts.
function(gcdlcm_wrap text out_var)
  string(REGEX REPLACE "[ \n]+" ";" words "${text}")
  set(wrapped "")
  set(line "")
  foreach(word IN LISTS words)
    string(LENGTH "${line} ${word}" length)
    if(line STREQUAL "")
      set(line "${word}")
    elseif(length GREATER 79)
      string(APPEND wrapped "${line}\n")
      set(line "${word}")
    else()
      string(APPEND line " ${word}")
    endif()
  endforeach()
  string(APPEND wrapped "${line}")
  set(${out_var} "${wrapped}" PARENT_SCOPE)
endfunction()
