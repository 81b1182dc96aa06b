// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

// The program as a person meets it: input typed a line at a time while the
// program runs, through pipes held open and at a real pseudo-terminal. What
// matters is what has been shown at the moment the program waits.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/e2e/program.h"

namespace gcdlcm::e2e {
namespace {

using namespace std::chrono_literals;

// Long enough for a start under Wine on a loaded machine.
constexpr auto arrival_limit = 30s;
// How long the program must stay silent to count as waiting.
constexpr auto quiet_time = 300ms;

const std::string results =
    " ravotelina: 6       \n"
    " sulodarexa: 36        \n";

enum class connection { pipes, terminal };

class Interactive : public testing::TestWithParam<connection> {
 protected:
  void SetUp() override {
    if (GetParam() == connection::terminal) {
      if (is_emulated()) {
        GTEST_SKIP() << "the terminal is tested on the native program";
      }
      running = start_on_terminal();
    } else {
      running = start_with_pipes();
    }
  }

  void TearDown() override {
    if (running.pid > 0) {
      wait_for_exit(running, 1ms);
    }
  }

  // Types `text`; a terminal echoes it.
  void enter(const std::string& text) {
    type(running, text);
    if (GetParam() == connection::terminal) {
      echo += text;
    }
  }

  // Returns what a person sees of `output` after what they typed: a terminal
  // ends each line with CR LF.
  std::string shown(const std::string& output) {
    std::string text = echo + output;
    echo.clear();
    return GetParam() == connection::pipes ? platform_lines(text)
                                           : crlf_lines(text);
  }

  // Checks that exactly `output` is shown and the program then waits.
  void expect_waiting_after(const std::string& output) {
    const std::string expected = shown(output);
    EXPECT_EQ(read_output(running, expected.size(), arrival_limit), expected);
    EXPECT_TRUE(is_waiting(running, quiet_time)) << "it should wait for input";
  }

  // Checks that the program ends by itself with `status`, showing `output`
  // and writing `error` to standard error (on a terminal, shown as well).
  void expect_exit(int status, const std::string& output,
                   const std::string& error) {
    const std::size_t start = running.seen.size();
    EXPECT_EQ(wait_for_exit(running, arrival_limit), status);
    if (GetParam() == connection::terminal) {
      EXPECT_EQ(running.seen.substr(start), shown(output + error));
    } else {
      EXPECT_EQ(running.seen.substr(start), shown(output));
      EXPECT_EQ(running.seen_error, platform_lines(error));
    }
    running.pid = -1;
  }

  session running;
  std::string echo;
};

TEST_P(Interactive, ShowsEachPromptAndResultBeforeWaiting) {
  expect_waiting_after("input a \n");
  enter("12\n");
  expect_waiting_after("input b \n");
  enter("18\n");
  expect_waiting_after(results);
  enter("\n");
  enter("   \n\n");
  expect_waiting_after("");
  enter("done\n");
  expect_exit(0, "", "");
}

TEST_P(Interactive, TakesBothOperandsFromOneLine) {
  expect_waiting_after("input a \n");
  enter("12 18\n");
  expect_waiting_after("input b \n" + results);
  end_input(running);
  expect_exit(0, "", "");
}

TEST_P(Interactive, EndsWithoutWaitingWhenAThirdNumberWasTyped) {
  expect_waiting_after("input a \n");
  enter("12 18 5\n");
  expect_exit(0, "input b \n" + results, "");
}

TEST_P(Interactive, EndsAtOnceWhenAnOperandIsNoNumber) {
  expect_waiting_after("input a \n");
  enter("12\n");
  expect_waiting_after("input b \n");
  enter("twelve\n");
  expect_exit(1, "", "error: b is not a number\n");
}

std::string name_of(const testing::TestParamInfo<connection>& param) {
  return param.param == connection::pipes ? "Pipes" : "Terminal";
}

INSTANTIATE_TEST_SUITE_P(Connections, Interactive,
                         testing::Values(connection::pipes,
                                         connection::terminal),
                         name_of);

}  // namespace
}  // namespace gcdlcm::e2e
