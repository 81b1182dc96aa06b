// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "console/digits.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "console/memory_stream.h"

namespace gcdlcm {
namespace {

// Returns the value of the byte `code` as a digit of base 16, or -1, from
// the digits written out rather than taken from the code.
int written_digit(int code) {
  const std::string digits = "0123456789abcdefABCDEF";
  const std::size_t at = digits.find(static_cast<char>(code));
  return at == std::string::npos ? -1
         : at < 16               ? static_cast<int>(at)
                                 : static_cast<int>(at) - 6;
}

TEST(DigitValue, IsTheDigitOfEveryByteInEachBase) {
  for (const int base : {8, 10, 16}) {
    for (int code = 0; code < 256; ++code) {
      const int digit = written_digit(code);
      ASSERT_EQ(digit_value(code, base), digit < base ? digit : -1)
          << "byte " << code << " in base " << base;
    }
    ASSERT_EQ(digit_value(end_of_input, base), -1) << "base " << base;
  }
}

// Each row is read whole, and once more one byte at a time, so that every
// byte also stands at the edge of a read from the source.
TEST(TakeDigits, TakesExactlyTheDigitsOfItsBase) {
  // Runs longer than the few digits the value can have.
  const std::size_t run = 199;
  const std::string zeros(run, '0');
  const std::string nines(run, '9');
  std::string hex_digits;
  while (hex_digits.size() < run) {
    hex_digits += "0123456789abcdefABCDEF";
  }
  hex_digits.resize(run);
  const struct {
    std::string text;
    int base;
    magnitude value;
    std::string rest;  // What the digits leave unread.
  } rows[] = {
      {"", 10, 0, ""},
      {"42", 10, 42, ""},
      {"342", 10, 342, ""},
      {"2147483647 ", 10, 2147483647, " "},
      {"2147483648", 10, lowest_operand_magnitude, ""},
      {"2147483649", 10, clamped_magnitude, ""},
      // A digit after the lowest magnitude takes the value past it.
      {"21474836480", 10, clamped_magnitude, ""},
      {"0800000000", 16, clamped_magnitude, ""},
      {nines + "z", 10, clamped_magnitude, "z"},
      {nines + "a", 10, clamped_magnitude, "a"},
      {"1" + std::string(run, '7') + "8", 8, clamped_magnitude, "8"},
      {"1" + hex_digits + "g", 16, clamped_magnitude, "g"},
      // Zeros before the first other digit leave the value 0; after one,
      // they count.
      {zeros, 8, 0, ""},
      {zeros + "12", 8, 10, ""},
      {zeros + "9", 8, 0, "9"},
      {"10000", 10, 10000, ""},
      {"1" + zeros, 8, clamped_magnitude, ""},
      {"1" + zeros, 10, clamped_magnitude, ""},
      {"20000000000", 8, lowest_operand_magnitude, ""},
      {"78", 8, 7, "8"},
      {"fF09aZ", 16, 0xff09a, "Z"},
      {"7fffffff", 16, 2147483647, ""},
      {zeros + "80000001g", 16, clamped_magnitude, "g"},
      // Carriage returns are dropped amid the digits, and Ctrl-Z ends them.
      {zeros + "\r1", 10, 1, ""},
      {"12\r3", 10, 123, ""},
      {"12\x1a"
       "3",
       10, 12, ""},
  };
  for (const auto& row : rows) {
    for (const std::size_t chunk :
         {std::numeric_limits<std::size_t>::max(), std::size_t{1}}) {
      SCOPED_TRACE(testing::Message() << '"' << row.text << "\" in base "
                                      << row.base << ", chunk " << chunk);
      memory_streams streams(row.text, chunk);
      EXPECT_EQ(take_digits(*streams.in, row.base), row.value);
      EXPECT_EQ(read_rest(*streams.in), row.rest);
    }
  }
}

// Every byte value ends the digits exactly when it is not a digit of the
// base, as the first byte, after zeros, after other digits and past the
// range.
TEST(TakeDigits, StopsAtEveryByteThatIsNoDigit) {
  const std::string ones(16, '1');
  for (const int base : {8, 10, 16}) {
    for (int code = 0; code < 256; ++code) {
      const char byte = static_cast<char>(code);
      const int digit = written_digit(code);
      const bool is_digit = digit >= 0 && digit < base;
      // A carriage return is dropped, and Ctrl-Z ends the input.
      const std::string rest =
          is_digit || code == '\r' || code == 0x1A ? "" : byte + ones;
      for (const std::string& before :
           {std::string(), std::string("00"), std::string("11"),
            std::string(40, '7'), std::string(69, '7'), std::string(69, '0')}) {
        std::string text = before;
        text += byte;
        text += ones;
        memory_streams streams(text);
        take_digits(*streams.in, base);
        ASSERT_EQ(read_rest(*streams.in), rest)
            << "byte " << code << " after \"" << before << "\" in base "
            << base;
      }
    }
  }
}

}  // namespace
}  // namespace gcdlcm
