# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Read by CTest when it starts (see gcdlcm_add_e2e_tests): lists the cases of
# the end-to-end harness and adds a test "e2e.CASE" for each, and for each of
# the other emulators "e2e.CASE@MODEL". Expects `harness`, its `environment`
# (a list), the `emulators` ("SUFFIX=COMMAND" items, see testing.cmake) and a
# `fixture`, which may be empty.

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
    foreach(variant IN LISTS emulators)
      string(REGEX MATCH "^([^=]*)=(.*)$" matched "${variant}")
      set(test e2e.${name}${CMAKE_MATCH_1})
      set(test_environment ${environment})
      if(CMAKE_MATCH_2)
        list(APPEND test_environment "GCDLCM_EMULATOR=${CMAKE_MATCH_2}")
      endif()
      add_test(${test} ${harness} --gtest_filter=${name})
      # A case that cannot run here says why and counts as skipped.
      set_tests_properties(${test} PROPERTIES
        ENVIRONMENT "${test_environment}"
        SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
      if(fixture)
        set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED ${fixture})
      endif()
    endforeach()
  endif()
endforeach()
