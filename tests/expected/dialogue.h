// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#ifndef GCDLCM_TESTS_EXPECTED_DIALOGUE_H_
#define GCDLCM_TESTS_EXPECTED_DIALOGUE_H_

#include <string>

// The dialogue as the tests expect it, byte for byte: the prompts, the result
// lines and the error lines, each with its line end. It is written here from
// what the program's users are told, and shares nothing with the program's
// own texts, so that a change on either side shows as a failing test. The
// shell checks and the benchmark take the same dialogue from
// dialogue-12-18.txt beside this file.

namespace gcdlcm::expected {

/// Where these texts are written: a comparison with one of them that fails
/// says so, beside the test's own file and line that GoogleTest gives.
inline const std::string where = std::string("as ") + __FILE__;

/// The prompts for the operands a and b.
inline const std::string prompt_a = "input a \n";
inline const std::string prompt_b = "input b \n";
inline const std::string prompts = prompt_a + prompt_b;

/// The line that gives the divisor, written as `divisor`.
inline std::string divisor_line(const std::string& divisor) {
  return " ravotelina: " + divisor + "       \n";
}

/// The line that gives the multiple, written as `multiple`.
inline std::string multiple_line(const std::string& multiple) {
  return " sulodarexa: " + multiple + "        \n";
}

/// Both result lines.
inline std::string results(const std::string& divisor,
                           const std::string& multiple) {
  return divisor_line(divisor) + multiple_line(multiple);
}

/// All that standard output receives in a dialogue that succeeds.
inline std::string dialogue(const std::string& divisor,
                            const std::string& multiple) {
  return prompts + results(divisor, multiple);
}

/// The error lines, on standard error, for operand `name` ('a' or 'b').
inline std::string not_a_number(char name) {
  return std::string("error: ") + name + " is not a number\n";
}
inline std::string input_ended(char name) {
  return std::string("error: input ended before ") + name + " was entered\n";
}
inline std::string out_of_range(char name) {
  return std::string("error: ") + name +
         " is out of range (-2147483648 to 2147483647)\n";
}
inline const std::string cannot_read = "error: cannot read standard input\n";
inline const std::string cannot_write =
    "error: cannot write to standard output\n";

/// `line` without its line end: the row a terminal shows for it.
inline std::string row(const std::string& line) {
  return line.substr(0, line.find('\n'));
}

}  // namespace gcdlcm::expected

#endif  // GCDLCM_TESTS_EXPECTED_DIALOGUE_H_
