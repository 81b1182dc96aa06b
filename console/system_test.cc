// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "console/system.h"

#include <gtest/gtest.h>

namespace gcdlcm {
namespace {

// A console window closes with the program only when the program has it to
// itself: double-clicked, not started from a Command Prompt, and with
// neither standard stream redirected away from it.
TEST(WindowClosesWithTheProgram, OnlyAtAConsoleOfItsOwn) {
  const struct {
    unsigned long attached_processes;
    bool input_is_console;
    bool output_is_console;
    bool closes;
  } rows[] = {
      {1, true, true, true},     // double-clicked
      {2, true, true, false},    // started from a Command Prompt
      {3, true, true, false},    // a Command Prompt started from another
      {1, false, true, false},   // input from a file or a pipe
      {1, true, false, false},   // output to a file or a pipe
      {0, false, false, false},  // no console at all
  };
  for (const auto& row : rows) {
    EXPECT_EQ(window_closes_with_the_program(row.input_is_console,
                                             row.output_is_console,
                                             row.attached_processes),
              row.closes)
        << "input " << row.input_is_console << ", output "
        << row.output_is_console << ", " << row.attached_processes
        << " processes";
  }
}

}  // namespace
}  // namespace gcdlcm
