// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

// The program as a script meets it: bytes on standard input, then the exact
// bytes of standard output and standard error and the exit status.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>

#include "tests/e2e/program.h"
#include "tests/expected/dialogue.h"

namespace gcdlcm::e2e {
namespace {

// Ctrl-Z, which ends the input.
const std::string ctrl_z = "\x1a";
// The UTF-8 byte order mark, which Windows editors write at the start of a
// text file.
const std::string byte_order_mark = "\xEF\xBB\xBF";

// What a run writes when a was read and b was not: both prompts and no results. Rows that fail at
// a expect prompt_a alone.
const std::string& prompts = expected::prompts;

// The whole output of a run that succeeds, prompts included, whereas expected::results holds only
// what follows them.
std::string results(const std::string& divisor, const std::string& multiple) {
  return expected::dialogue(divisor, multiple);
}

// One run: the bytes fed to standard input and what must come of them. The name becomes part of a
// test name, so GoogleTest needs it to be unique within its table and made of letters, digits and
// underscores.
struct dialogue_row {
  const char* name;
  std::string input;
  std::string out;
  std::string err;
  int status;
};

// Lets GoogleTest print a row by its name rather than as a dump of the object's bytes.
std::ostream& operator<<(std::ostream& out, const dialogue_row& row) {
  return out << row.name;
}

class DialogueTable : public testing::TestWithParam<dialogue_row> {};

TEST_P(DialogueTable, WritesExactlyTheseBytes) {
  const dialogue_row& row = GetParam();
  const run_result result = run_program(row.input);
  // The rows end their lines with "\n"; platform_lines gives them the line ends of the program
  // under test, so one table serves every platform.
  EXPECT_EQ(result.out, platform_lines(row.out)) << expected::where;
  EXPECT_EQ(result.err, platform_lines(row.err)) << expected::where;
  EXPECT_EQ(result.status, row.status);
}

// Gives names such as Results/DialogueTable.WritesExactlyTheseBytes/OneLine, where the default
// would end in a bare index.
std::string name_of(const testing::TestParamInfo<dialogue_row>& info) {
  return info.param.name;
}

// Two numbers are enough for success, whatever follows them. Several rows need more than 32 bits:
// -2147483648 and -1 have the multiple 2147483648, one above the 32-bit maximum, and 65536 squared
// is 2 to the 32nd. A leading 0 means octal, so 010 0x1F is 8 and 31, with the multiple 248. In 09
// the 9 is no octal digit: a ends as 0 and b starts at the 9, which gives 9 and 0.
const dialogue_row result_rows[] = {
    {"SeparateLines", "12\n18\nx\n", results("6", "36"), "", 0},
    {"OneLine", "12 18\n", results("6", "36"), "", 0},
    {"ThreeOnOneLine", "12 18 5\n", results("6", "36"), "", 0},
    {"SwappedOperands", "18\n12\n", results("6", "36"), "", 0},
    {"Coprime", "7 5", results("1", "35"), "", 0},
    {"Equal", "9 9", results("9", "9"), "", 0},
    {"OneDividesOther", "3\n100\n", results("1", "300"), "", 0},
    {"SingleRemainderStep", "3 12", results("3", "12"), "", 0},
    {"NegativeB", "4 -6", results("2", "12"), "", 0},
    {"NegativeA", "-4 6", results("2", "12"), "", 0},
    {"BothNegative", "-4 -6", results("2", "12"), "", 0},
    {"ZeroA", "0 5", results("5", "0"), "", 0},
    {"ZeroAndNegative", "0 -5", results("5", "0"), "", 0},
    {"BothZero", "0 0", results("0", "0"), "", 0},
    {"LowestAndMinusOne", "-2147483648 -1", results("1", "2147483648"), "", 0},
    {"LowestTwice", "-2147483648 -2147483648",
     results("2147483648", "2147483648"), "", 0},
    {"WideMultiple", "2147483647 2147483646",
     results("1", "4611686011984936962"), "", 0},
    {"SquareOverflowsThirtyTwoBits", "65536 65536", results("65536", "65536"),
     "", 0},
    {"OctalAndHex", "010 0x1F", results("1", "248"), "", 0},
    {"SignedHex", "0x10 -0X18", results("8", "48"), "", 0},
    {"ZeroEndsAtNonOctalDigit", "09\n", results("9", "0"), "", 0},
    {"CarriageReturnLineEnds", "12\r\n18\r\n", results("6", "36"), "", 0},
    {"CarriageReturnsInsideNumbers", "1\r2 1\r8", results("6", "36"), "", 0},
    {"ControlZAtThePause", "12 18" + ctrl_z + "99\n", results("6", "36"), "",
     0},
    {"WordAtThePause", "12 18 abc\n", results("6", "36"), "", 0},
    {"OutOfRangeAtThePause", "12 18 99999999999999\n", results("6", "36"), "",
     0},
    {"BlankLinesThenWordAtThePause", "12\n18\n\n\n\nstop\n", results("6", "36"),
     "", 0},
    {"ByteOrderMark", byte_order_mark + "12 18 x", results("6", "36"), "", 0},
};

// The expected output shows which operand failed, as the prompt for b appears only once a was
// read. 12abc therefore fails at b: a takes the 12 and leaves abc. A sign or 0x with nothing after
// it is not a number, even at the end of the input, while blank space alone counts as ended input.
// 0x80000000 is 2147483648, one above the range, and must be refused, not wrapped to a negative
// value.
const dialogue_row error_rows[] = {
    {"WordForA", "abc\n", expected::prompt_a, expected::not_a_number('a'), 1},
    {"WordForB", "12abc\n", prompts, expected::not_a_number('b'), 1},
    {"SpaceAfterSign", "- 5 6\n", expected::prompt_a,
     expected::not_a_number('a'), 1},
    {"HexPrefixWithoutDigits", "0xg 5\n", expected::prompt_a,
     expected::not_a_number('a'), 1},
    {"LoneSignAtEnd", "-", expected::prompt_a, expected::not_a_number('a'), 1},
    {"LoneHexPrefixAtEnd", "5 0x", prompts, expected::not_a_number('b'), 1},
    {"NoInput", "", expected::prompt_a, expected::input_ended('a'), 1},
    {"OnlyBlankLines", "\n\n  \t\n", expected::prompt_a,
     expected::input_ended('a'), 1},
    {"InputEndsAfterA", "5", prompts, expected::input_ended('b'), 1},
    {"ControlZAfterA", "12" + ctrl_z + "18\n", prompts,
     expected::input_ended('b'), 1},
    {"OnlyAByteOrderMark", byte_order_mark, expected::prompt_a,
     expected::input_ended('a'), 1},
    {"ByteOrderMarkAfterASpace", " " + byte_order_mark + "12 18\n",
     expected::prompt_a, expected::not_a_number('a'), 1},
    {"SecondByteOrderMark", byte_order_mark + byte_order_mark + "12 18\n",
     expected::prompt_a, expected::not_a_number('a'), 1},
    {"ByteOrderMarkBeforeB", "12 " + byte_order_mark + "18\n", prompts,
     expected::not_a_number('b'), 1},
    {"AAboveRange", "2147483648 1\n", expected::prompt_a,
     expected::out_of_range('a'), 1},
    {"BBelowRange", "1 -2147483649\n", prompts, expected::out_of_range('b'), 1},
    {"HexAboveRange", "1 0x80000000\n", prompts, expected::out_of_range('b'),
     1},
    {"LongDigitString", "123456789012345678901234567890 1\n",
     expected::prompt_a, expected::out_of_range('a'), 1},
};

INSTANTIATE_TEST_SUITE_P(Results, DialogueTable, testing::ValuesIn(result_rows),
                         name_of);
INSTANTIATE_TEST_SUITE_P(Errors, DialogueTable, testing::ValuesIn(error_rows),
                         name_of);

TEST(Dialogue, IgnoresItsArguments) {
  // Taken as operands, 5 and 7 would give 1 and 35, so 6 and 36 show that the numbers came from
  // standard input.
  const run_result result =
      run_program("12 18\n", output_to::pipe, {"--help", "-x", "5", "7"});
  EXPECT_EQ(result.out, platform_lines(results("6", "36"))) << expected::where;
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
}

TEST(Dialogue, WritesTheSameBytesToAFile) {
  const temporary_folder folder;
  const std::string path = folder.path("output");
  EXPECT_EQ(run_program_to_file("12\n18\n", path), 0);
  // Binary mode keeps the line ends as they were written; text mode on Windows would turn CR LF
  // into "\n" and hide a difference.
  std::ifstream written(path, std::ios::binary);
  // The extra parentheses keep this from being parsed as a function declaration. Stream buffer
  // iterators also keep the blank space that formatted reads would skip.
  const std::string bytes((std::istreambuf_iterator<char>(written)),
                          std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, platform_lines(results("6", "36"))) << expected::where;
}

// Output that cannot be written is reported, never taken for success.
TEST(Dialogue, ReportsOutputThatCannotBeWritten) {
  for (const auto& [output, name] :
       {std::pair{output_to::full_device, "a full device"},
        std::pair{output_to::closed_pipe, "a closed pipe"}}) {
    SCOPED_TRACE(name);
    // This input succeeds in the OneLine row, so the error line and the status 1 can only come
    // from the output.
    const run_result result = run_program("12 18\n", output);
    EXPECT_EQ(result.err, platform_lines(expected::cannot_write))
        << expected::where;
    EXPECT_EQ(result.status, 1);
  }
}

}  // namespace
}  // namespace gcdlcm::e2e
