// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "console/number.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "console/memory_stream.h"

namespace gcdlcm {
namespace {

using namespace std::string_literals;

// Ctrl-Z, which ends the input.
const std::string ctrl_z = "\x1a";

// A value no row reads, to show that a failed read leaves its target alone.
constexpr operand untouched = 777;

enum marks { none, failed, end_and_failed };

struct number_row {
  std::string input;
  read_outcome outcome;
  operand value;     // What the target holds afterwards.
  std::string rest;  // What the next read would start with.
  marks marks_set;
};

std::ostream& operator<<(std::ostream& out, const number_row& row) {
  out << '"';
  for (const char byte : row.input) {
    const auto code = static_cast<unsigned char>(byte);
    if (code >= 0x20 && code < 0x7F) {
      out << byte;
    } else {
      out << "\\x" << std::hex << static_cast<int>(code) << std::dec;
    }
  }
  return out << '"';
}

// Each row is read whole, and once more one byte at a time, so that every
// byte also stands at the edge of a read from the source.
class NumberTable
    : public testing::TestWithParam<std::tuple<number_row, std::size_t>> {};

TEST_P(NumberTable, ReadsValueLeavesRestAndSetsMarks) {
  const auto& [row, chunk] = GetParam();
  memory_source source;
  source.bytes = row.input;
  source.chunk = chunk;
  auto in = std::make_unique<input_stream>();
  attach(*in, source);

  operand target = untouched;
  EXPECT_EQ(read_number(*in, target), row.outcome);
  EXPECT_EQ(target, row.value);
  EXPECT_EQ(in->failed_mark, row.marks_set != none);
  EXPECT_EQ(in->end_of_input_mark, row.marks_set == end_and_failed);
  EXPECT_EQ(read_rest(*in), row.rest);
}

constexpr auto number = read_outcome::number;
constexpr auto not_a_number = read_outcome::not_a_number;
constexpr auto no_input = read_outcome::no_input;
constexpr auto out_of_range = read_outcome::out_of_range;

const number_row syntax_rows[] = {
    {"42\n", number, 42, "\n", none},
    {"   -7", number, -7, "", none},
    {"+15", number, 15, "", none},
    {"010", number, 8, "", none},
    {"0755", number, 493, "", none},
    {"0x1F", number, 31, "", none},
    {"0X1f", number, 31, "", none},
    {"0xabcdef", number, 0xabcdef, "", none},
    {"-0x10", number, -16, "", none},
    {"09", number, 0, "9", none},
    {"08", number, 0, "8", none},
    {"0", number, 0, "", none},
    {"-0", number, 0, "", none},
    {"0 5", number, 0, " 5", none},
    {"12abc", number, 12, "abc", none},
    {"12 18\n", number, 12, " 18\n", none},
    {"\n\n\t\v\f 3", number, 3, "", none},
    {"0000000000000000000000000000012", number, 10, "", none},
    {"- 5", not_a_number, untouched, " 5", failed},
    {"+-5", not_a_number, untouched, "-5", failed},
    {"abc", not_a_number, untouched, "abc", failed},
    {"0xg", not_a_number, untouched, "g", failed},
    {"x1", not_a_number, untouched, "x1", failed},
    {"\xa0", not_a_number, untouched, "\xa0", failed},
    {"\x0e", not_a_number, untouched, "\x0e", failed},
    {"-", not_a_number, untouched, "", end_and_failed},
    {"0x", not_a_number, untouched, "", end_and_failed},
    {"", no_input, untouched, "", end_and_failed},
    {" \t\n\v\f\r ", no_input, untouched, "", end_and_failed},
};

// The range of an operand is -2147483648 to 2147483647; a digit string
// outside it is consumed whole but not stored.
const number_row range_rows[] = {
    {"2147483647", number, 2147483647, "", none},
    {"-2147483648", number, -2147483647 - 1, "", none},
    {"0x7fffffff", number, 2147483647, "", none},
    {"-0x80000000", number, -2147483647 - 1, "", none},
    {"-020000000000", number, -2147483647 - 1, "", none},
    {"2147483648", out_of_range, untouched, "", failed},
    {"-2147483649", out_of_range, untouched, "", failed},
    {"0x80000000", out_of_range, untouched, "", failed},
    {"0xFFFFFFFF", out_of_range, untouched, "", failed},
    {"020000000000", out_of_range, untouched, "", failed},
    {"4294967296", out_of_range, untouched, "", failed},
    {"4294967308", out_of_range, untouched, "", failed},
    {"99999999999999999999999999999999 7", out_of_range, untouched, " 7",
     failed},
    {"-0x1000000000000000000000000000000g", out_of_range, untouched, "g",
     failed},
};

// Carriage returns are dropped wherever they stand, and 0x1A ends the input.
const number_row text_mode_rows[] = {
    {"1\r\n", number, 1, "\n", none},
    {"1\r2", number, 12, "", none},
    {"\r\n\r\n5\r\n", number, 5, "\n", none},
    {"-\r5", number, -5, "", none},
    {"0\rx\r1\rf", number, 31, "", none},
    {"12" + ctrl_z + "34", number, 12, "", none},
    {"7" + ctrl_z, number, 7, "", none},
    {ctrl_z + "5", no_input, untouched, "", end_and_failed},
    {"  \n\x1a 5", no_input, untouched, "", end_and_failed},
    {"-" + ctrl_z + "5", not_a_number, untouched, "", end_and_failed},
    {"0x\r" + ctrl_z, not_a_number, untouched, "", end_and_failed},
};

// Every letter that is a hexadecimal digit, in both cases, as the first digit
// after 0x and as a later one, and the bytes just outside each range of
// digits, which end a number or make it fail.
std::vector<number_row> digit_edge_rows() {
  std::vector<number_row> rows;
  for (int offset = 0; offset < 6; ++offset) {
    for (const char first : {'A', 'a'}) {
      std::string letter(1, static_cast<char>(first + offset));
      const operand value = 10 + offset;
      rows.push_back({"0x" + letter, number, value, "", none});
      rows.push_back(
          {"0X1" + letter.append("z"), number, 16 + value, "z", none});
      letter.pop_back();
      rows.push_back(
          {"-0x" + std::string(2, letter[0]), number, -17 * value, "", none});
      // Not a digit of a decimal or an octal number.
      rows.push_back({letter, not_a_number, untouched, letter, failed});
      rows.push_back({"1" + letter, number, 1, letter, none});
      rows.push_back({"07" + letter, number, 7, letter, none});
    }
  }
  // '/' and ':' stand around the digits, '@' and 'G' around the capitals,
  // '`' and 'g' around the small letters.
  for (const char outside : {'/', ':', '@', 'G', '`', 'g'}) {
    const std::string byte(1, outside);
    rows.push_back({"0x" + byte, not_a_number, untouched, byte, failed});
    rows.push_back({"0xF" + byte, number, 15, byte, none});
    rows.push_back({"9" + byte, number, 9, byte, none});
    rows.push_back({"07" + byte, number, 7, byte, none});
  }
  rows.push_back({"0x09", number, 9, "", none});
  rows.push_back({"07", number, 7, "", none});
  rows.push_back({"078", number, 7, "8", none});
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Syntax, NumberTable,
                         testing::Combine(testing::ValuesIn(syntax_rows),
                                          testing::Values(SIZE_MAX, 1)));
INSTANTIATE_TEST_SUITE_P(Range, NumberTable,
                         testing::Combine(testing::ValuesIn(range_rows),
                                          testing::Values(SIZE_MAX, 1)));
INSTANTIATE_TEST_SUITE_P(DigitEdges, NumberTable,
                         testing::Combine(testing::ValuesIn(digit_edge_rows()),
                                          testing::Values(SIZE_MAX, 1)));
INSTANTIATE_TEST_SUITE_P(TextMode, NumberTable,
                         testing::Combine(testing::ValuesIn(text_mode_rows),
                                          testing::Values(SIZE_MAX, 1)));

// A small fixture: a source, the stream reading it and the output tied to it.
class NumberReading : public testing::Test {
 protected:
  void open(std::string_view bytes) {
    source.bytes = bytes;
    source.observed = &sink;
    attach(*in, source);
    attach(*out, sink);
    in->tied = out.get();
  }

  memory_source source;
  memory_sink sink;
  std::unique_ptr<input_stream> in = std::make_unique<input_stream>();
  std::unique_ptr<output_stream> out = std::make_unique<output_stream>();
};

TEST_F(NumberReading, TakesSeveralNumbersFromOneLine) {
  open("12 18 5\n");
  operand a = 0;
  operand b = 0;
  operand c = 0;
  EXPECT_EQ(read_number(*in, a), number);
  EXPECT_EQ(read_number(*in, b), number);
  EXPECT_EQ(read_number(*in, c), number);
  EXPECT_EQ(a, 12);
  EXPECT_EQ(b, 18);
  EXPECT_EQ(c, 5);
  EXPECT_EQ(source.observed_at_read.size(), 1U) << "all three from one read";
}

TEST_F(NumberReading, FlushesTiedOutputBeforeWaiting) {
  open("12\n");
  write_bytes(*out, "input a \n", 9);
  EXPECT_EQ(sink.bytes, "");
  operand a = 0;
  EXPECT_EQ(read_number(*in, a), number);
  ASSERT_FALSE(source.observed_at_read.empty());
  EXPECT_EQ(source.observed_at_read.front(), "input a \n");
}

TEST_F(NumberReading, NumberEndedByEndOfInputLeavesNextReadToFail) {
  open("5");
  operand a = 0;
  EXPECT_EQ(read_number(*in, a), number);
  EXPECT_EQ(a, 5);
  EXPECT_FALSE(in->failed_mark);
  EXPECT_FALSE(in->end_of_input_mark);

  // The next read still flushes, then meets the end of the input.
  write_bytes(*out, "input b \n", 9);
  operand b = untouched;
  EXPECT_EQ(read_number(*in, b), no_input);
  EXPECT_EQ(b, untouched);
  EXPECT_EQ(sink.bytes, "input b \n");
  EXPECT_TRUE(in->end_of_input_mark);
}

TEST_F(NumberReading, AfterAFailureLaterReadsReturnAtOnce) {
  open("abc 12\n");
  operand a = untouched;
  EXPECT_EQ(read_number(*in, a), not_a_number);
  const std::size_t reads = source.observed_at_read.size();

  write_bytes(*out, "input b \n", 9);
  operand b = untouched;
  EXPECT_EQ(read_number(*in, b), not_a_number);
  EXPECT_EQ(read_number(*in, b), not_a_number);
  EXPECT_EQ(b, untouched);
  EXPECT_EQ(source.observed_at_read.size(), reads) << "nothing more was read";
  EXPECT_EQ(sink.bytes, "") << "nothing was flushed";
  EXPECT_EQ(read_rest(*in), "abc 12\n");
}

TEST_F(NumberReading, FailedFlushStopsTheReadBeforeItWaits) {
  open("12\n");
  sink.capacity = 0;
  write_bytes(*out, "input a \n", 9);
  operand a = untouched;
  EXPECT_EQ(read_number(*in, a), read_outcome::output_error);
  EXPECT_EQ(a, untouched);
  EXPECT_TRUE(source.observed_at_read.empty()) << "nothing was read";
}

TEST_F(NumberReading, ReportsAnErrorOfTheSource) {
  for (const char* text : {"", "  ", "12", "-", "0x"}) {
    SCOPED_TRACE(text);
    in = std::make_unique<input_stream>();
    source = memory_source{};
    source.error_at_end = true;
    open(text);
    operand a = untouched;
    EXPECT_EQ(read_number(*in, a), read_outcome::input_error);
    EXPECT_EQ(a, untouched);
    EXPECT_TRUE(in->failed_mark);
  }
}

TEST_F(NumberReading, ReadsLongRunsInTheStreamsFixedBuffer) {
  const std::string blanks(3 * sizeof in->buffer + 7, ' ');
  const std::string text =
      blanks + "\r\n-0x7FFFFFFF" + std::string(200000, '\n');
  open(text);
  operand a = 0;
  EXPECT_EQ(read_number(*in, a), number);
  EXPECT_EQ(a, -2147483647);

  const std::string digits =
      blanks + std::string(3 * sizeof in->buffer, '9') + "x";
  in = std::make_unique<input_stream>();
  open(digits);
  EXPECT_EQ(read_number(*in, a), out_of_range);
  EXPECT_EQ(read_rest(*in), "x");
}

}  // namespace
}  // namespace gcdlcm
