# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Compiler warnings shared by every target of the project.

set(GCDLCM_WARNINGS -Wall -Wextra -Wpedantic -Wconversion -Wshadow)

# Applies the project's warnings to `target`, as errors when asked to.
function(gcdlcm_set_warnings target)
  target_compile_options(${target} PRIVATE ${GCDLCM_WARNINGS})
  if(GCDLCM_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
