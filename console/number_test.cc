// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "console/number.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/memory_stream.h"
#include "console/write.h"

namespace gcdlcm {
namespace {

using namespace std::string_literals;

// Ctrl-Z, which ends the input.
const std::string ctrl_z = "\x1a";

// A value no row reads, to show that a failed read leaves its target alone.
constexpr operand untouched = 777;

// What a later read does after the row's read.
enum later_reads { read_on, fail_at_once };

struct number_row {
  std::string input;
  read_outcome outcome;
  operand value;     // What the target holds afterwards.
  std::string rest;  // What the next read would start with.
  later_reads later;
};

// Returns `text` quoted, with each byte that is not printable ASCII written
// as \xHH, for failure messages.
std::string quoted(std::string_view text) {
  std::ostringstream out;
  out << '"';
  for (const char byte : text) {
    const auto code = static_cast<unsigned char>(byte);
    if (code >= 0x20 && code < 0x7F) {
      out << byte;
    } else {
      out << "\\x" << std::hex << static_cast<int>(code) << std::dec;
    }
  }
  out << '"';
  return out.str();
}

std::ostream& operator<<(std::ostream& out, const number_row& row) {
  return out << quoted(row.input);
}

// Each row is read whole, and once more one byte at a time, so that every
// byte also stands at the edge of a read from the source.
class NumberTable
    : public testing::TestWithParam<std::tuple<number_row, std::size_t>> {};

TEST_P(NumberTable, ReadsValueLeavesRestAndStateForLaterReads) {
  const auto& [row, chunk] = GetParam();
  {
    memory_streams streams(row.input, chunk);
    operand target = untouched;
    EXPECT_EQ(read_number(*streams.in, target), row.outcome);
    EXPECT_EQ(target, row.value);
    EXPECT_EQ(read_rest(*streams.in), row.rest);
    EXPECT_EQ(streams.source.reads_after_end, 0U) << "read on after the end";
  }

  // A later read returns at once after a failure, without reading, flushing
  // or consuming anything; otherwise it reads what was left.
  memory_streams streams(row.input, chunk);
  operand target = untouched;
  read_number(*streams.in, target);
  write_text(*streams.out, "input b \n");
  const std::size_t reads = streams.source.observed_at_read.size();
  operand later = untouched;
  if (row.later == fail_at_once) {
    EXPECT_EQ(read_number(*streams.in, later), read_outcome::not_a_number);
    EXPECT_EQ(streams.source.observed_at_read.size(), reads);
    EXPECT_EQ(streams.out_sink.bytes, "");
    EXPECT_EQ(read_rest(*streams.in), row.rest);
    EXPECT_EQ(later, untouched);
  } else {
    memory_streams rest(row.rest);
    operand expected = untouched;
    EXPECT_EQ(read_number(*streams.in, later), read_number(*rest.in, expected));
    EXPECT_EQ(later, expected);
    EXPECT_EQ(streams.out_sink.bytes, "input b \n");
  }
  EXPECT_EQ(streams.source.reads_after_end, 0U) << "read on after the end";
}

constexpr auto number = read_outcome::number;
constexpr auto not_a_number = read_outcome::not_a_number;
constexpr auto no_input = read_outcome::no_input;
constexpr auto out_of_range = read_outcome::out_of_range;

const number_row syntax_rows[] = {
    {"42\n", number, 42, "\n", read_on},
    {"   -7", number, -7, "", read_on},
    {"+15", number, 15, "", read_on},
    {"010", number, 8, "", read_on},
    {"0755", number, 493, "", read_on},
    {"0x1F", number, 31, "", read_on},
    {"0X1f", number, 31, "", read_on},
    {"0xabcdef", number, 0xabcdef, "", read_on},
    {"-0x10", number, -16, "", read_on},
    {"09", number, 0, "9", read_on},
    {"08", number, 0, "8", read_on},
    {"0", number, 0, "", read_on},
    {"-0", number, 0, "", read_on},
    {"0 5", number, 0, " 5", read_on},
    {"12abc", number, 12, "abc", read_on},
    {"12 18\n", number, 12, " 18\n", read_on},
    {"\n\n\t\v\f 3", number, 3, "", read_on},
    {"0000000000000000000000000000012", number, 10, "", read_on},
    {"- 5", not_a_number, untouched, " 5", fail_at_once},
    {"+-5", not_a_number, untouched, "-5", fail_at_once},
    {"abc", not_a_number, untouched, "abc", fail_at_once},
    {"0xg", not_a_number, untouched, "g", fail_at_once},
    {"x1", not_a_number, untouched, "x1", fail_at_once},
    {"\xa0", not_a_number, untouched, "\xa0", fail_at_once},
    {"\x0e", not_a_number, untouched, "\x0e", fail_at_once},
    {"-", not_a_number, untouched, "", fail_at_once},
    {"0x", not_a_number, untouched, "", fail_at_once},
    {"", no_input, untouched, "", fail_at_once},
    {" \t\n\v\f\r ", no_input, untouched, "", fail_at_once},
};

// The range of an operand is -2147483648 to 2147483647; a digit string
// outside it is consumed whole but not stored.
const number_row range_rows[] = {
    {"2147483647", number, 2147483647, "", read_on},
    {"+2147483647", number, 2147483647, "", read_on},
    {"-2147483648", number, -2147483647 - 1, "", read_on},
    {"0x7fffffff", number, 2147483647, "", read_on},
    {"-0x80000000", number, -2147483647 - 1, "", read_on},
    {"-020000000000", number, -2147483647 - 1, "", read_on},
    {"2147483648", out_of_range, untouched, "", fail_at_once},
    {"+2147483648", out_of_range, untouched, "", fail_at_once},
    {"+0x80000000", out_of_range, untouched, "", fail_at_once},
    {"-2147483649", out_of_range, untouched, "", fail_at_once},
    {"0x80000000", out_of_range, untouched, "", fail_at_once},
    {"0xFFFFFFFF", out_of_range, untouched, "", fail_at_once},
    {"020000000000", out_of_range, untouched, "", fail_at_once},
    {"4294967296", out_of_range, untouched, "", fail_at_once},
    {"4294967308", out_of_range, untouched, "", fail_at_once},
    {"99999999999999999999999999999999 7", out_of_range, untouched, " 7",
     fail_at_once},
    {"-0x1000000000000000000000000000000g", out_of_range, untouched, "g",
     fail_at_once},
};

// Carriage returns are dropped wherever they stand, and 0x1A ends the input.
const number_row text_mode_rows[] = {
    {"1\r\n", number, 1, "\n", read_on},
    {"1\r2", number, 12, "", read_on},
    {"\r\n\r\n5\r\n", number, 5, "\n", read_on},
    {"-\r5", number, -5, "", read_on},
    {"0\rx\r1\rf", number, 31, "", read_on},
    {"12" + ctrl_z + "34", number, 12, "", read_on},
    {"7" + ctrl_z, number, 7, "", read_on},
    {ctrl_z + "5", no_input, untouched, "", fail_at_once},
    {"  \n\x1a 5", no_input, untouched, "", fail_at_once},
    {"-" + ctrl_z + "5", not_a_number, untouched, "", fail_at_once},
    {"0x\r" + ctrl_z, not_a_number, untouched, "", fail_at_once},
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
      rows.push_back({"0x" + letter, number, value, "", read_on});
      rows.push_back(
          {"0X1" + letter.append("z"), number, 16 + value, "z", read_on});
      letter.pop_back();
      rows.push_back({"-0x" + std::string(2, letter[0]), number, -17 * value,
                      "", read_on});
      // Not a digit of a decimal or an octal number.
      rows.push_back({letter, not_a_number, untouched, letter, fail_at_once});
      rows.push_back({"1" + letter, number, 1, letter, read_on});
      rows.push_back({"07" + letter, number, 7, letter, read_on});
    }
  }
  // '/' and ':' stand around the digits, '@' and 'G' around the capitals,
  // '`' and 'g' around the small letters.
  for (const char outside : {'/', ':', '@', 'G', '`', 'g'}) {
    const std::string byte(1, outside);
    rows.push_back({"0x" + byte, not_a_number, untouched, byte, fail_at_once});
    rows.push_back({"0xF" + byte, number, 15, byte, read_on});
    rows.push_back({"9" + byte, number, 9, byte, read_on});
    rows.push_back({"07" + byte, number, 7, byte, read_on});
  }
  rows.push_back({"0x09", number, 9, "", read_on});
  rows.push_back({"07", number, 7, "", read_on});
  rows.push_back({"078", number, 7, "8", read_on});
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

TEST(NumberReading, TakesSeveralNumbersFromOneLine) {
  memory_streams streams("12 18 5\n");
  operand a = 0;
  operand b = 0;
  operand c = 0;
  EXPECT_EQ(read_number(*streams.in, a), number);
  EXPECT_EQ(read_number(*streams.in, b), number);
  EXPECT_EQ(read_number(*streams.in, c), number);
  EXPECT_EQ(a, 12);
  EXPECT_EQ(b, 18);
  EXPECT_EQ(c, 5);
  EXPECT_EQ(streams.source.observed_at_read.size(), 1U)
      << "all three from one read";
}

TEST(NumberReading, FlushesTiedOutputBeforeWaiting) {
  memory_streams streams("12\n");
  write_text(*streams.out, "input a \n");
  EXPECT_EQ(streams.out_sink.bytes, "");
  operand a = 0;
  EXPECT_EQ(read_number(*streams.in, a), number);
  ASSERT_FALSE(streams.source.observed_at_read.empty());
  EXPECT_EQ(streams.source.observed_at_read.front(), "input a \n");
}

TEST(NumberReading, NumberEndedByEndOfInputLeavesNextReadToFail) {
  memory_streams streams("5");
  operand a = 0;
  EXPECT_EQ(read_number(*streams.in, a), number);
  EXPECT_EQ(a, 5);

  // The next read still flushes, then meets the end of the input without
  // asking the source again.
  write_text(*streams.out, "input b \n");
  operand b = untouched;
  EXPECT_EQ(read_number(*streams.in, b), no_input);
  EXPECT_EQ(b, untouched);
  EXPECT_EQ(streams.out_sink.bytes, "input b \n");

  // And the one after it returns at once, flushing nothing.
  write_text(*streams.out, "more");
  EXPECT_EQ(read_number(*streams.in, b), not_a_number);
  EXPECT_EQ(streams.out_sink.bytes, "input b \n");
  EXPECT_EQ(streams.source.reads_after_end, 0U);
}

TEST(NumberReading, AfterAFailureLaterReadsReturnAtOnce) {
  memory_streams streams("abc 12\n");
  operand a = untouched;
  EXPECT_EQ(read_number(*streams.in, a), not_a_number);
  const std::size_t reads = streams.source.observed_at_read.size();

  write_text(*streams.out, "input b \n");
  operand b = untouched;
  EXPECT_EQ(read_number(*streams.in, b), not_a_number);
  EXPECT_EQ(read_number(*streams.in, b), not_a_number);
  EXPECT_EQ(b, untouched);
  EXPECT_EQ(streams.source.observed_at_read.size(), reads)
      << "nothing more was read";
  EXPECT_EQ(streams.out_sink.bytes, "") << "nothing was flushed";
  EXPECT_EQ(read_rest(*streams.in), "abc 12\n");
}

TEST(NumberReading, FailedFlushStopsTheReadBeforeItWaits) {
  memory_streams streams("12\n");
  streams.out_sink.capacity = 0;
  write_text(*streams.out, "input a \n");
  operand a = untouched;
  EXPECT_EQ(read_number(*streams.in, a), read_outcome::output_error);
  EXPECT_EQ(a, untouched);
  EXPECT_TRUE(streams.source.observed_at_read.empty()) << "nothing was read";
}

// A read that reaches a source's error reports it; one that stops before it,
// on a byte that is no number, does not, even where the search for a byte
// order mark at the start has met the error already.
TEST(NumberReading, ReportsAnErrorOfTheSourceWhereTheReadReachesIt) {
  const struct {
    const char* text;
    read_outcome outcome;
  } rows[] = {
      {"", read_outcome::input_error},
      {"  ", read_outcome::input_error},
      {"12", read_outcome::input_error},
      {"-", read_outcome::input_error},
      {"0", read_outcome::input_error},
      {"-07", read_outcome::input_error},
      {"0x", read_outcome::input_error},
      {"0x1f", read_outcome::input_error},
      {"\xef\xbb\xbf", read_outcome::input_error},
      {"\xef\xbb\xbf"
       "12",
       read_outcome::input_error},
      {"x", not_a_number},
      {"\xef", not_a_number},
      {"\xef\xbb", not_a_number},
  };
  for (const auto& row : rows) {
    for (const std::size_t chunk :
         {std::numeric_limits<std::size_t>::max(), std::size_t{1}}) {
      SCOPED_TRACE(testing::Message()
                   << quoted(row.text) << ", chunk " << chunk);
      memory_streams streams(row.text, chunk);
      streams.source.error_at_end = true;
      operand a = untouched;
      EXPECT_EQ(read_number(*streams.in, a), row.outcome);
      EXPECT_EQ(a, untouched);
      EXPECT_EQ(read_number(*streams.in, a), not_a_number);
      EXPECT_EQ(streams.source.reads_after_end, 0U);
    }
  }
}

// Digit strings longer than the buffer, each in its base, and long runs of
// zeros, which the reader passes over in place, across reads of any size.
TEST(NumberReading, ReadsLongRunsInTheStreamsFixedBuffer) {
  const std::size_t buffer = sizeof(input_stream::buffer);
  const std::string blanks(3 * buffer + 7, ' ');
  const std::string zeros(3 * buffer + 5, '0');
  const struct {
    std::string input;
    read_outcome outcome;
    operand value;
    std::string rest;
  } rows[] = {
      {blanks + "\r\n-0x7FFFFFFF" + std::string(200000, '\n'), number,
       -2147483647, std::string(200000, '\n')},
      {blanks + std::string(3 * buffer, '9') + "x", out_of_range, untouched,
       "x"},
      {"0" + zeros + " 5", number, 0, " 5"},
      {zeros + "12", number, 10, ""},
      {"-0x" + zeros + "1f\r" + zeros + "z", out_of_range, untouched, "z"},
      {"0x" + zeros + "7fff\rffff", number, 2147483647, ""},
      {zeros + "1" + std::string(3 * buffer, '7') + "8", out_of_range,
       untouched, "8"},
      {std::string(3 * buffer, '9') + ctrl_z + "9", out_of_range, untouched,
       ""},
  };
  for (const auto& row : rows) {
    for (const std::size_t chunk :
         {std::numeric_limits<std::size_t>::max(), std::size_t{4093}}) {
      SCOPED_TRACE(testing::Message() << row.input.size() << " bytes ending in "
                                      << row.input.substr(row.input.size() - 4)
                                      << ", chunk " << chunk);
      memory_streams streams(row.input, chunk);
      operand a = untouched;
      EXPECT_EQ(read_number(*streams.in, a), row.outcome);
      EXPECT_EQ(a, row.value);
      EXPECT_EQ(read_rest(*streams.in), row.rest);
    }
  }
}

}  // namespace
}  // namespace gcdlcm
