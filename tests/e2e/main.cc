// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

// The harness's arguments, once GoogleTest has taken its own flags, are the
// command that starts the program under test, word by word.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/program.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  gcdlcm::e2e::set_program_command(
      std::vector<std::string>(argv + 1, argv + argc));
  return RUN_ALL_TESTS();
}
