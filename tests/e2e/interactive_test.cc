// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

// The program as a person meets it: input typed a line at a time while the
// program runs, through pipes held open and at a real pseudo-terminal, which
// Wine turns into a Windows console. What matters is what is shown at the
// moment the program waits: on a terminal, both the bytes that arrive and
// the screen a terminal emulator draws from them.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/program.h"
#include "tests/e2e/screen.h"
#include "tests/expected/dialogue.h"

namespace gcdlcm::e2e {
namespace {

using namespace std::chrono_literals;

// Long enough for a start under Wine on a loaded machine.
constexpr auto arrival_limit = 30s;
// How long the program must stay silent to count as waiting.
constexpr auto quiet_time = 300ms;

const std::string results = expected::results("6", "36");

// The row a Windows console shows for a line the program writes: without its
// line end and its trailing spaces.
std::string console_row(const std::string& line) {
  const std::string row = expected::row(line);
  return row.substr(0, row.find_last_not_of(' ') + 1);
}

// Why a wait stopped short, for a failure message; nothing when it did not.
std::string why_stopped(wait_end end) {
  if (end == wait_end::shown) {
    return "";
  }
  std::ostringstream why;
  why << "(the wait stopped: " << end << ") ";
  return why.str();
}

// Whether output that goes on from `seen` can still become `expected`.
bool could_become(const std::string& seen, const std::string& expected) {
  return expected.compare(0, seen.size(), seen) == 0;
}

enum class connection { pipes, terminal };

class Interactive : public testing::TestWithParam<connection> {
 protected:
  [[nodiscard]] static bool on_terminal() {
    return GetParam() == connection::terminal;
  }

  void start(const terminal_options& options = {},
             const pipe_options& pipes = {}) {
    running =
        on_terminal() ? start_on_terminal(options) : start_with_pipes(pipes);
  }

  // Types `text`, with "\n" for Enter; a terminal echoes it.
  void enter(const std::string& text) { press(text, text); }

  // Types `keys`, with "\n" for Enter, which a terminal shows as `echo`.
  void press(const std::string& keys, const std::string& echo) {
    std::string typed = keys;
    if (on_terminal()) {
      // Enter sends a carriage return, at a Unix terminal and a console.
      for (char& key : typed) {
        key = key == '\n' ? '\r' : key;
      }
      pending_echo += echo;
    }
    type(running, typed);
  }

  // Ends the input as a person at this connection does: a closed pipe,
  // Ctrl-D at a Unix terminal, Ctrl-Z and Enter at a Windows console.
  void end_the_input() {
    end_input(running);
    if (on_terminal() && is_windows_program()) {
      pending_echo += "^Z\n";
    }
  }

  // Checks that exactly `output` is shown after what was typed, and that the
  // program then waits.
  void expect_waiting_after(const std::string& output) {
    expect_shown(echo_and(output));
    EXPECT_TRUE(waits()) << "it should wait for input";
  }

  // Checks that the program ends by itself with `status`, showing `output`
  // and writing `error` to standard error (on a terminal, shown as well).
  void expect_exit(int status, const std::string& output,
                   const std::string& error) {
    const std::string text =
        echo_and(output + (on_terminal() ? error : std::string()));
    EXPECT_EQ(wait_for_exit(running, arrival_limit), status);
    if (!on_terminal()) {
      EXPECT_EQ(running.seen.substr(checked), platform_lines(output))
          << expected::where;
      EXPECT_EQ(running.seen_error, platform_lines(error)) << expected::where;
      return;
    }
    if (!is_windows_program()) {
      EXPECT_EQ(running.seen.substr(checked), crlf_lines(text))
          << expected::where;
    }
    EXPECT_EQ(screen_now(), expected_screen())
        << "expected the screen\n"
        << shown(expected_screen()) << expected::where;
  }

  session running;

 private:
  // Returns true when the program shows nothing more and does not end within
  // the quiet time. Wine's console sends bytes that change nothing on the
  // screen (the cursor is hidden and shown again), so there the screen is
  // what must stay the same.
  bool waits() {
    if (!on_terminal() || !is_windows_program()) {
      return is_waiting(running, quiet_time);
    }
    const std::vector<std::string> before = screen_now();
    const bool changed = read_output_until(
        running, quiet_time,
        [&](const std::string&) { return screen_now() != before; });
    return !changed && is_running(running);
  }

  // Adds what was typed since the last check, and then `output`, to what
  // the whole session has shown, and returns both.
  std::string echo_and(const std::string& output) {
    std::string text = pending_echo + output;
    pending_echo.clear();
    transcript += text;
    return text;
  }

  // Reads output until exactly `text` more has been shown, or until it no
  // longer can be.
  void expect_shown(const std::string& text) {
    if (!on_terminal() || !is_windows_program()) {
      // Through pipes the program's own line ends arrive; a terminal ends
      // each line with CR LF.
      const std::string expected =
          on_terminal() ? crlf_lines(text) : platform_lines(text);
      const auto part = [&](const std::string& seen) {
        return seen.substr(std::min(checked, seen.size()));
      };
      const wait_end end = wait_for_output(
          running, arrival_limit,
          [&](const std::string& seen) {
            return part(seen).size() >= expected.size();
          },
          [&](const std::string& seen) {
            return could_become(part(seen), expected);
          });
      if (end == wait_end::impossible) {
        let_it_finish();
      }
      EXPECT_EQ(running.seen.substr(checked), expected)
          << why_stopped(end) << expected::where << '\n'
          << (on_terminal() ? "the screen shows\n" + shown(screen_now()) : "");
      checked = running.seen.size();
    }
    if (!on_terminal()) {
      return;
    }
    // Wine's console draws with escape sequences, so only the screen can
    // be compared; it is compared natively too, trailing spaces included.
    // Natively the screen only grows; Wine's console may draw a row again.
    const std::vector<std::string> expected = expected_screen();
    const wait_end end = wait_for_output(
        running, arrival_limit,
        [&](const std::string&) { return screen_now() == expected; },
        [&](const std::string&) {
          return is_windows_program() ||
                 could_grow_into(screen_now(), expected);
        });
    EXPECT_EQ(screen_now(), expected)
        << why_stopped(end) << "expected the screen\n"
        << shown(expected) << expected::where << "\nbut it shows\n"
        << shown(screen_now());
    checked = running.seen.size();
  }

  // Reads the rest of an answer that went astray, until the program waits
  // or ends, so that the next step starts where this one ends.
  void let_it_finish() {
    const auto deadline = std::chrono::steady_clock::now() + arrival_limit;
    while (is_running(running) && !is_waiting(running, quiet_time) &&
           std::chrono::steady_clock::now() < deadline) {
    }
  }

  // What the screen shows of all the output so far.
  std::vector<std::string> screen_now() {
    drawn.feed(running.seen.substr(fed));
    fed = running.seen.size();
    return drawn.rows();
  }

  // A Windows console draws trailing spaces as erased cells, which look
  // the same as spaces but are not written ones.
  [[nodiscard]] std::vector<std::string> expected_screen() const {
    const std::vector<std::string> rows = rows_of(transcript);
    return is_windows_program() ? without_trailing_spaces(rows) : rows;
  }

  std::string pending_echo;
  std::string transcript;
  std::size_t checked = 0;  // How much of the output has been compared.
  screen drawn;
  std::size_t fed = 0;
};

TEST_P(Interactive, ShowsEachPromptAndResultBeforeWaiting) {
  start();
  expect_waiting_after(expected::prompt_a);
  enter("12\n");
  expect_waiting_after(expected::prompt_b);
  enter("18\n");
  expect_waiting_after(results);
  enter("\n");
  enter("   \n\n");
  expect_waiting_after("");
  enter("done\n");
  expect_exit(0, "", "");
}

TEST_P(Interactive, TakesBothOperandsFromOneLine) {
  start();
  expect_waiting_after(expected::prompt_a);
  enter("12 18\n");
  expect_waiting_after(expected::prompt_b + results);
  end_the_input();
  expect_exit(0, "", "");
}

TEST_P(Interactive, EndsWithoutWaitingWhenAThirdNumberWasTyped) {
  start();
  expect_waiting_after(expected::prompt_a);
  enter("12 18 5\n");
  expect_exit(0, expected::prompt_b + results, "");
}

// A Windows program that has its console to itself keeps an error on the
// screen until an entry that is not blank (Console.KeepsAnErrorOnScreen...):
// there it is started from a Command Prompt, as it ends at once everywhere
// else.
TEST_P(Interactive, EndsAtOnceWhenAnOperandIsNoNumber) {
  terminal_options options;
  options.through_command_prompt = is_windows_program();
  start(options);
  expect_waiting_after(expected::prompt_a);
  enter("12\n");
  expect_waiting_after(expected::prompt_b);
  enter("twelve\n");
  expect_exit(1, "", expected::not_a_number('b'));
}

// The program that starts this one may leave its input non-blocking
// (Python's os.set_blocking does), and a program that crashed may leave a
// terminal so: a read then finds nothing yet, which is no error. Each prompt
// waits for what is typed late, and so does the closing pause.
TEST_P(Interactive, WaitsForInputLeftNonBlocking) {
  terminal_options options;
  options.nonblocking = true;
  pipe_options pipes;
  pipes.nonblocking_input = true;
  start(options, pipes);
  expect_waiting_after(expected::prompt_a);
  enter("12\n");
  expect_waiting_after(expected::prompt_b);
  enter("18\n");
  expect_waiting_after(results);
  enter("\n");
  expect_waiting_after("");
  enter("x\n");
  expect_exit(0, "", "");
}

// Ctrl-Z ends the input, and what is typed after it is never taken, though
// it arrives in a later read. At a terminal Ctrl-Z is typed as a key, with
// the terminal's suspend key turned off, as a Windows console has none. A
// Windows program is started from a Command Prompt, as alone at its console
// it would wait after the error (Console.KeepsAnInputEndedByControlZ...).
TEST_P(Interactive, ControlZEndsTheInputForGood) {
  terminal_options options;
  options.suspend_key = false;
  options.through_command_prompt = is_windows_program();
  start(options);
  expect_waiting_after(expected::prompt_a);
  if (on_terminal()) {
    press("12\x1a\n", "12^Z\n");
  } else {
    enter("12");
    expect_waiting_after("");
    enter("\x1a");
  }
  // A program that read on after the Ctrl-Z would wait for more, here.
  const bool ended = ends_within(running, 10s);
  EXPECT_TRUE(ended) << "it read on after Ctrl-Z";
  if (!ended) {
    type(running, on_terminal() ? "18 x\r" : "18 x\n");
  }
  expect_exit(1, expected::prompt_b, expected::input_ended('b'));
}

std::string name_of(const testing::TestParamInfo<connection>& param) {
  return param.param == connection::pipes ? "Pipes" : "Terminal";
}

void PrintTo(connection to, std::ostream* out) {
  *out << (to == connection::pipes ? "pipes" : "a terminal");
}

INSTANTIATE_TEST_SUITE_P(Connections, Interactive,
                         testing::Values(connection::pipes,
                                         connection::terminal),
                         name_of);

// What a session has shown: the screen of a terminal, the bytes of a pipe.
std::string what_it_shows(const session& running) {
  if (!running.terminal) {
    return testing::PrintToString(running.seen) + "\n";
  }
  screen drawn;
  drawn.feed(running.seen);
  return shown(drawn.rows());
}

// Reads the program's output until `text` stands in it; fails, showing what
// it saw, when it does not.
testing::AssertionResult shows_text(session& running, const std::string& text) {
  const wait_end end =
      wait_for_output(running, arrival_limit, [&](const std::string& seen) {
        return seen.find(text) != std::string::npos;
      });
  if (end == wait_end::shown) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure()
         << "not shown: " << testing::PrintToString(text) << ' '
         << expected::where << '\n'
         << why_stopped(end) << "it shows\n"
         << what_it_shows(running);
}

// A non-blocking standard output into a pipe that nobody reads for a while
// has no room for the prompt: the program waits until the pipe is drained,
// then writes the whole dialogue, as into a blocking pipe.
TEST(Pipes, WaitsForAFullNonBlockingOutputToDrain) {
  pipe_options options;
  options.full_nonblocking_output = true;
  session running = start_with_pipes(options);
  ASSERT_GT(running.filler, 0U);
  type(running, "12 18 x\n");
  std::this_thread::sleep_for(quiet_time);
  EXPECT_TRUE(is_running(running)) << "it ended before its output had room";
  EXPECT_EQ(wait_for_exit(running, arrival_limit), 0);
  ASSERT_GE(running.seen.size(), running.filler);
  EXPECT_EQ(running.seen.substr(running.filler),
            platform_lines(expected::dialogue("6", "36")))
      << expected::where;
  EXPECT_EQ(running.seen_error, "");
}

// A UTF-8 byte order mark at the start of the input is skipped, even when a
// pipe hands its bytes over one at a time; a first byte other than 0xEF is
// taken at once, without waiting for two more.
TEST(Pipes, SkipsAByteOrderMarkThatArrivesAByteAtATime) {
  session running = start_with_pipes();
  ASSERT_TRUE(shows_text(running, platform_lines(expected::prompt_a)));
  for (const char byte : std::string("\xEF\xBB\xBF")) {
    type(running, std::string(1, byte));
    EXPECT_TRUE(is_waiting(running, quiet_time)) << "it took a part of it";
  }
  type(running, "12 18 x\n");
  EXPECT_EQ(wait_for_exit(running, arrival_limit), 0);
  EXPECT_EQ(running.seen, platform_lines(expected::dialogue("6", "36")))
      << expected::where;
  EXPECT_EQ(running.seen_error, "");

  session word = start_with_pipes();
  type(word, "x");
  EXPECT_TRUE(ends_within(word, arrival_limit))
      << "it waited for more after an x";
  EXPECT_EQ(wait_for_exit(word, arrival_limit), 1);
  EXPECT_EQ(word.seen_error, platform_lines(expected::not_a_number('a')))
      << expected::where;
}

// Ctrl-D ends the input at a Unix terminal, but is a key like any other at a
// Windows console, where it is no number.
TEST(Console, ControlDEndsTheInputOnlyAtAUnixTerminal) {
  terminal_options options;
  options.through_command_prompt = is_windows_program();
  session running = start_on_terminal(options);
  const wait_end prompt =
      wait_for_output(running, arrival_limit, [](const std::string& seen) {
        screen drawn;
        drawn.feed(seen);
        return !drawn.rows().empty();
      });
  ASSERT_EQ(prompt, wait_end::shown) << "no prompt";
  type(running, is_windows_program() ? "\x04\r" : "\x04");
  EXPECT_EQ(wait_for_exit(running, arrival_limit), 1);
  screen final_screen;
  final_screen.feed(running.seen);
  const std::vector<std::string> expected =
      is_windows_program()
          ? std::vector<std::string>{console_row(expected::prompt_a), "^D",
                                     console_row(expected::not_a_number('a'))}
          : std::vector<std::string>{expected::row(expected::prompt_a),
                                     expected::row(expected::input_ended('a'))};
  EXPECT_EQ(final_screen.rows(), expected)
      << shown(final_screen.rows()) << expected::where;
}

// The rows a screen is expected to show.
using expected_rows = std::vector<std::string>;

// What is typed at Wine's console once the screen shows `shown`.
struct console_step {
  expected_rows shown;
  std::string keys;
};

// A double-clicked Windows program has its console window to itself, and the
// window closes as the program exits: after an error the program waits as the
// closing pause does, so that the error line can be read. Started from a
// Command Prompt, which keeps the window, it ends at once. Checks both, with
// `steps` typed and `error_shown` on the screen after them.
void expect_error_kept_only_in_a_window_of_its_own(
    const std::vector<console_step>& steps, const expected_rows& error_shown) {
  for (const bool from_command_prompt : {false, true}) {
    SCOPED_TRACE(from_command_prompt ? "from a Command Prompt" : "alone");
    terminal_options options;
    options.through_command_prompt = from_command_prompt;
    session running = start_on_terminal(options);
    screen drawn;
    std::size_t fed = 0;
    // Wine's console may draw a row again: only the wait's time and the
    // quiet after the last key end a wait for a screen that does not come.
    const auto shows = [&](const expected_rows& rows) {
      const wait_end end =
          wait_for_output(running, arrival_limit, [&](const std::string& seen) {
            drawn.feed(seen.substr(fed));
            fed = seen.size();
            return drawn.rows() == rows;
          });
      if (end == wait_end::shown) {
        return testing::AssertionSuccess();
      }
      return testing::AssertionFailure()
             << why_stopped(end) << "expected the screen\n"
             << shown(rows) << expected::where << "\nbut it shows\n"
             << shown(drawn.rows());
    };
    for (const console_step& step : steps) {
      ASSERT_TRUE(shows(step.shown));
      type(running, step.keys);
    }
    EXPECT_TRUE(shows(error_shown));
    if (from_command_prompt) {
      EXPECT_EQ(wait_for_exit(running, arrival_limit), 1);
      continue;
    }
    EXPECT_FALSE(ends_within(running, quiet_time)) << "the window closed";
    type(running, "\r");
    EXPECT_FALSE(ends_within(running, quiet_time)) << "a blank line ended it";
    type(running, "x\r");
    EXPECT_EQ(wait_for_exit(running, arrival_limit), 1);
    drawn.feed(running.seen.substr(fed));
    std::vector<std::string> expected = error_shown;
    expected.insert(expected.end(), {"", "x"});
    EXPECT_EQ(drawn.rows(), expected) << shown(drawn.rows()) << expected::where;
  }
}

TEST(Console, KeepsAnErrorOnScreenOnlyInAWindowOfItsOwn) {
  if (!is_windows_program()) {
    GTEST_SKIP() << "a terminal outlives the program";
  }
  expect_error_kept_only_in_a_window_of_its_own(
      {{{console_row(expected::prompt_a)}, "twelve\r"}},
      {console_row(expected::prompt_a), "twelve",
       console_row(expected::not_a_number('a'))});
}

// At a Windows console Ctrl-Z ends what the program reads, not the console:
// after the error it caused, the wait reads the console again. Wine's console
// hands Ctrl-Z over as a 0x1A byte; Windows' own may hand one at the start of
// a line over as a read of nothing, which the stream's unit tests cover.
TEST(Console, KeepsAnInputEndedByControlZOnScreenOnlyInAWindowOfItsOwn) {
  if (!is_windows_program()) {
    GTEST_SKIP() << "a terminal outlives the program";
  }
  expect_error_kept_only_in_a_window_of_its_own(
      {{{console_row(expected::prompt_a)}, "12\r"},
       {{console_row(expected::prompt_a), "12",
         console_row(expected::prompt_b)},
        "\x1a\r"}},
      {console_row(expected::prompt_a), "12", console_row(expected::prompt_b),
       "^Z", console_row(expected::input_ended('b'))});
}

// Once the input has ended, the terminal is never asked again: "12 18" and
// Ctrl-D hand over the digits of b, a second Ctrl-D ends the input, and the
// closing pause then needs no further key.
TEST(Console, AnEndedInputIsNeverReadAgain) {
  if (is_windows_program()) {
    GTEST_SKIP() << "Ctrl-D is an ordinary key at a Windows console";
  }
  session running = start_on_terminal();
  ASSERT_TRUE(shows_text(running, expected::row(expected::prompt_a)));
  type(running, "12 18\x04");
  // The whole line, its end included: a terminal may hand over a line and
  // its end in two reads, and the end is no output after the wait.
  ASSERT_TRUE(shows_text(running, crlf_lines(expected::prompt_b)));
  EXPECT_TRUE(is_waiting(running, quiet_time)) << "b may go on with digits";
  type(running, "\x04");
  EXPECT_TRUE(ends_within(running, arrival_limit)) << "it waited for a key";
  EXPECT_EQ(wait_for_exit(running, arrival_limit), 0);
  screen final_screen;
  final_screen.feed(running.seen);
  const expected_rows expected = {expected::row(expected::prompt_a),
                                  "12 18" + expected::row(expected::prompt_b),
                                  expected::row(expected::divisor_line("6")),
                                  expected::row(expected::multiple_line("36"))};
  EXPECT_EQ(final_screen.rows(), expected)
      << shown(final_screen.rows()) << expected::where;
}

// The calls on standard input and output that strace saw, in order: each
// read(2) of standard input, and the bytes of each write(2) to standard
// output.
struct traced_call {
  bool is_read = false;
  std::string bytes;  // What a write wrote.
};

std::vector<traced_call> calls_on_standard_streams(const std::string& log) {
  std::ifstream lines(log);
  const std::regex read_call(R"re(read\(0, )re");
  const std::regex write_call(R"re(write\(1, "((?:\\x[0-9a-f]{2})*)")re");
  std::vector<traced_call> calls;
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (std::regex_search(line, read_call)) {
      calls.push_back({true, ""});
    } else if (std::regex_search(line, match, write_call)) {
      std::string bytes;
      const std::string hex = match[1];
      for (std::size_t at = 0; at + 4 <= hex.size(); at += 4) {
        bytes +=
            static_cast<char>(std::stoi(hex.substr(at + 2, 2), nullptr, 16));
      }
      calls.push_back({false, bytes});
    }
  }
  return calls;
}

// The words that run the program under strace, which logs its reads of
// standard input and its writes to standard output, or the system calls
// named in `calls`, in `log`. Under an emulator, strace follows the
// emulator's threads, which make the program's calls. The program is
// strace's child, and dies with strace as strace dies with the harness
// (setpriv sets its death signal): a tracer that ends lets its tracee go on.
std::vector<std::string> tracer(const std::string& log,
                                const std::string& calls = "read,write") {
  // LeakSanitizer cannot run under a tracer; the other tests look for leaks.
  const char* sanitizer = std::getenv("ASAN_OPTIONS");
  return {"env",
          std::string("ASAN_OPTIONS=") +
              (sanitizer != nullptr ? sanitizer : "") + ":detect_leaks=0",
          "strace",
          "-f",
          "-qq",
          "-o",
          log,
          "-e",
          "trace=" + calls,
          "-xx",
          "-s",
          "4096",
          "setpriv",
          "--pdeathsig",
          "KILL"};
}

// Output to a console is flushed after every write, output to a pipe only
// before each read of a number and at the end. The flush before each read
// makes the bytes the same either way, so the program's calls are traced,
// and the rule a person sees is checked: at a terminal, every prompt and
// result is written before the program next waits, and each line reaches the
// screen as it is written, not together with the next one; through a pipe,
// the output is not written a piece at a time.
TEST(ConsoleRule, WritesEachLineAtOnceOnlyAtAConsole) {
  if (is_windows_program()) {
    GTEST_SKIP() << "strace sees Wine's own calls, not the program's";
  }
  const temporary_folder folder;
  const std::string log = folder.path("strace.log");
  const std::string whole = expected::dialogue("6", "36");

  terminal_options options;
  options.wrapper = tracer(log);
  session running = start_on_terminal(options);
  const struct {
    std::string shown;
    const char* typed;
  } steps[] = {
      // Each whole line, its end included: a terminal may hand over a line
      // and its end in two reads, and the end is no output after the wait.
      {crlf_lines(expected::prompt_a), "12\r"},
      {crlf_lines(expected::prompt_b), "18\r"},
      {crlf_lines(expected::multiple_line("36")), "x\r"}};
  for (const auto& step : steps) {
    ASSERT_TRUE(shows_text(running, step.shown));
    EXPECT_TRUE(is_waiting(running, quiet_time));
    type(running, step.typed);
  }
  ASSERT_EQ(wait_for_exit(running, arrival_limit), 0)
      << "strace must be installed, and allowed to trace: " << running.seen;

  const std::vector<traced_call> at_terminal = calls_on_standard_streams(log);
  const std::vector<std::string> shown_at_reads = {expected::prompt_a,
                                                   expected::prompts, whole};
  std::string written;
  std::size_t reads = 0;
  for (const traced_call& call : at_terminal) {
    if (call.is_read) {
      ASSERT_LT(reads, shown_at_reads.size()) << "more reads than entries";
      EXPECT_EQ(written, shown_at_reads[reads])
          << "before read " << reads << ' ' << expected::where;
      ++reads;
      continue;
    }
    const std::size_t line_end = call.bytes.find('\n');
    EXPECT_TRUE(line_end == std::string::npos ||
                line_end + 1 == call.bytes.size())
        << "one write held the end of a line and more: \"" << call.bytes << '"';
    written += call.bytes;
  }
  EXPECT_EQ(reads, shown_at_reads.size());
  EXPECT_EQ(written, whole) << expected::where;

  const run_result result =
      run_program("12 18 x\n", output_to::pipe, {}, tracer(log));
  ASSERT_EQ(result.status, 0) << result.err;
  std::vector<std::string> at_pipe;
  for (const traced_call& call : calls_on_standard_streams(log)) {
    if (!call.is_read) {
      at_pipe.push_back(call.bytes);
    }
  }
  // One write at most for each read of a number and one at the end.
  EXPECT_LE(at_pipe.size(), 4U) << "the output went out a piece at a time";
  std::string joined;
  for (const std::string& bytes : at_pipe) {
    joined += bytes;
  }
  EXPECT_EQ(joined, whole) << expected::where;
}

// Reads output until the program has shown more than it had, and then
// waits: it is waiting for the next entry. Returns whether it does.
bool shows_more_and_waits(session& running) {
  const std::size_t shown = running.seen.size() + running.seen_error.size();
  return wait_for_output(running, arrival_limit,
                         [&](const std::string& seen) {
                           return seen.size() + running.seen_error.size() >
                                  shown;
                         }) == wait_end::shown &&
         is_waiting(running, quiet_time);
}

// How many times the program, as strace logged it in `log`, read standard
// input and waited for it with poll(2) (ppoll(2) where an emulator or the C
// library makes that call).
struct calls_on_input {
  std::size_t reads = 0;
  std::size_t waits = 0;
};

calls_on_input count_calls_on_input(const std::string& log) {
  std::ifstream lines(log);
  const std::regex read_call(R"re(\bread\(0, )re");
  const std::regex wait_call(R"re(\bp?poll\(\[\{fd=0, )re");
  calls_on_input calls;
  for (std::string line; std::getline(lines, line);) {
    calls.reads += std::regex_search(line, read_call) ? 1 : 0;
    calls.waits += std::regex_search(line, wait_call) ? 1 : 0;
  }
  return calls;
}

// A standard input left non-blocking is waited for, not polled in a loop:
// however long an entry takes to arrive, the program waits for it once, and
// reads twice, once to find nothing yet and once to take the entry. A wait
// that returned at once, or after a moment, would be made over and over
// while the program waits, reading each time.
TEST(Pipes, SleepsWhileItWaitsForInputLeftNonBlocking) {
  if (is_windows_program()) {
    GTEST_SKIP() << "strace sees Wine's own calls, not the program's";
  }
  if (is_wasi_program()) {
    GTEST_SKIP() << "node's WASI waits with epoll on an event loop of its "
                    "own, as node's own threads do: strace cannot tell "
                    "which waits are the module's";
  }
  const temporary_folder folder;
  const std::string log = folder.path("strace.log");
  pipe_options options;
  options.nonblocking_input = true;
  options.wrapper = tracer(log, "read,poll,ppoll");
  session running = start_with_pipes(options);
  const std::vector<std::string> entries = {"12\n", "18\n", "x\n"};
  for (const std::string& entry : entries) {
    ASSERT_TRUE(shows_more_and_waits(running))
        << "it should wait for the entry " << entry << ", having shown "
        << running.seen << running.seen_error;
    type(running, entry);
  }
  ASSERT_EQ(wait_for_exit(running, arrival_limit), 0)
      << "strace must be installed, and allowed to trace: "
      << running.seen_error;

  const calls_on_input calls = count_calls_on_input(log);
  EXPECT_GT(calls.waits, 0U) << "it never waited: the input was not late";
  EXPECT_LE(calls.waits, entries.size()) << "it waited again and again";
  EXPECT_LE(calls.reads, 2 * entries.size()) << "it read again and again";
}

// Where a non-blocking input ends after the program has waited for it.
struct ending {
  const char* name;
  std::vector<std::string> entries;  // Each typed after a wait.
};

void PrintTo(const ending& row, std::ostream* out) { *out << row.name; }

class EndOfNonBlockingInput : public testing::TestWithParam<ending> {};

// A non-blocking input that ends after a wait, at any of the three reads,
// ends the program as a blocking input with the same bytes does: with the
// same output, error line and exit status. The read of the end returns
// nothing, which is no failure, whatever the wait before it left in errno.
TEST_P(EndOfNonBlockingInput, EndsTheProgramAsABlockingInputDoes) {
  std::string input;
  for (const std::string& entry : GetParam().entries) {
    input += entry;
  }
  const run_result blocking = run_program(input);

  pipe_options options;
  options.nonblocking_input = true;
  session running = start_with_pipes(options);
  for (const std::string& entry : GetParam().entries) {
    ASSERT_TRUE(shows_more_and_waits(running))
        << "it should wait for the entry " << entry;
    type(running, entry);
  }
  ASSERT_TRUE(shows_more_and_waits(running)) << "it should wait for more";
  end_input(running);
  const bool ended = ends_within(running, arrival_limit);
  EXPECT_TRUE(ended) << "it went on after its input had ended";
  EXPECT_EQ(wait_for_exit(running, ended ? arrival_limit : 1ms),
            blocking.status);
  EXPECT_EQ(running.seen, blocking.out);
  EXPECT_EQ(running.seen_error, blocking.err);
}

INSTANTIATE_TEST_SUITE_P(
    Pipes, EndOfNonBlockingInput,
    testing::Values(ending{"BeforeA", {}}, ending{"BeforeB", {"12\n"}},
                    ending{"AtTheClosingPause", {"12\n", "18\n"}}),
    [](const testing::TestParamInfo<ending>& param) {
      return std::string(param.param.name);
    });

}  // namespace
}  // namespace gcdlcm::e2e
