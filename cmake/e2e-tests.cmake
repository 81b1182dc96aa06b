# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Read by CTest when it starts (see gcdlcm_add_e2e_tests): lists the cases of
# the end-to-end harness and adds a test "e2e.CASE" for each. Expects
# `harness`, its `environment` (a list) and a `fixture`, which may be empty.

execute_process(COMMAND ${harness} --gtest_list_tests
                OUTPUT_VARIABLE listing RESULT_VARIABLE failed ERROR_QUIET)
if(failed)
  # A test that fails in its place says why the cases are missing.
  add_test(e2e.listing ${harness} --gtest_list_tests)
  return()
endif()

string(REPLACE ";" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #]+)")
    set(suite ${CMAKE_MATCH_1})
  elseif(line MATCHES "^  ([^ #]+)")
    set(name ${suite}${CMAKE_MATCH_1})
    add_test(e2e.${name} ${harness} --gtest_filter=${name})
    set_tests_properties(e2e.${name} PROPERTIES ENVIRONMENT "${environment}")
    if(fixture)
      set_tests_properties(e2e.${name} PROPERTIES FIXTURES_REQUIRED ${fixture})
    endif()
  endif()
endforeach()
