// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "console/system.h"

#include <gtest/gtest.h>

namespace gcdlcm {
namespace {

// A console window closes with the program only when the program has it to
// itself: double-clicked, not started from a Command Prompt, and with
// neither standard stream redirected away from it.
TEST(ClosesWithTheProgram, OnlyAtAConsoleOfItsOwn) {
  const struct {
    bool input_is_console;
    bool output_is_console;
    unsigned long attached_processes;
    bool closes;
  } rows[] = {
      {true, true, 1, true},     // double-clicked
      {true, true, 2, false},    // started from a Command Prompt
      {true, true, 3, false},    // a Command Prompt started from another
      {false, true, 1, false},   // input from a file or a pipe
      {true, false, 1, false},   // output to a file or a pipe
      {false, false, 0, false},  // no console at all
  };
  for (const auto& row : rows) {
    EXPECT_EQ(
        closes_with_the_program(row.input_is_console, row.output_is_console,
                                row.attached_processes),
        row.closes)
        << "input " << row.input_is_console << ", output "
        << row.output_is_console << ", " << row.attached_processes
        << " processes";
  }
}

}  // namespace
}  // namespace gcdlcm
