// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

// The harness's wait for output, which every terminal test relies on to fail
// soon, with what it saw, rather than at the end of a long limit. A shell
// script stands in for the program under test.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/e2e/program.h"
#include "tests/e2e/screen.h"

namespace gcdlcm::e2e {
namespace {

using namespace std::chrono_literals;

constexpr auto limit = 30s;
// A quiet time shorter than the terminal tests' own: the rule does not
// depend on its length.
constexpr auto settle = 500ms;

// Starts `script` in the shell, through pipes, in place of the program: the
// shell takes the program's command as arguments it does not use.
session start_script(const std::string& script) {
  pipe_options options;
  options.wrapper = {"sh", "-c", script, "sh"};
  return start_with_pipes(options);
}

bool holds(const std::string& seen, const std::string& text) {
  return seen.find(text) != std::string::npos;
}

TEST(Harness, StopsWaitingOnceTheOutputCanNoLongerBecomeIt) {
  session running = start_script("printf 'input b'; exec sleep 60");
  const std::string expected = "input a";
  const wait_end end = wait_for_output(
      running, limit, [&](const std::string& seen) { return seen == expected; },
      [&](const std::string& seen) {
        return expected.compare(0, seen.size(), seen) == 0;
      });
  EXPECT_EQ(end, wait_end::impossible);
  wait_for_exit(running, 1ms);
}

// After a key, the wait ends the quiet time after the last output, and
// sleeps until then: were it to spin, it would ask whether the output is
// there again and again.
TEST(Harness, GivesUpSoonAfterTheLastKeyWhenNothingMoreComes) {
  session running =
      start_script("printf 'input a'; read -r line; printf 12; exec sleep 60");
  ASSERT_EQ(wait_for_output(
                running, limit,
                [](const std::string& seen) { return holds(seen, "input a"); }),
            wait_end::shown);
  type(running, "12\n");
  int asked = 0;
  const wait_end end = wait_for_output(
      running, limit,
      [&](const std::string& seen) {
        ++asked;
        return holds(seen, "input b");
      },
      nullptr, settle);
  EXPECT_EQ(end, wait_end::quiet);
  EXPECT_EQ(running.seen, "input a12");
  // Once at the start, once for each piece of output, once at the end.
  EXPECT_LE(asked, 4) << "the wait spun";
  wait_for_exit(running, 1ms);
}

// Before the first key the quiet time does not count: a program may take
// longer than that to start, as under Wine on a busy machine.
TEST(Harness, WaitsForASlowStartLongerThanTheQuietTime) {
  session running = start_script("sleep 1; printf 'input a'; exec sleep 60");
  const wait_end end = wait_for_output(
      running, limit,
      [](const std::string& seen) { return holds(seen, "input a"); }, nullptr,
      settle);
  EXPECT_EQ(end, wait_end::shown);
  wait_for_exit(running, 1ms);
}

// A screen that only grows can still come to show the expected rows while
// each row but its last is one of them and the last begins one.
TEST(Harness, TellsWhenAGrowingScreenCanStillShowTheRows) {
  const std::vector<std::string> expected = {"input a ", "12", "input b "};
  const struct {
    std::vector<std::string> rows;
    bool can;
  } rows[] = {
      {{}, true},
      {{"input"}, true},
      {{"input a ", "1"}, true},
      {{"input a ", "12", "input b "}, true},
      {{"input b"}, false},
      {{"input a", "12"}, false},
      {{"input a ", "13"}, false},
      {{"input a ", "12", "input b ", "x"}, false},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(could_grow_into(row.rows, expected), row.can) << shown(row.rows);
  }
}

}  // namespace
}  // namespace gcdlcm::e2e
