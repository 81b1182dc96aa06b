// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "console/digits.h"

#include <gtest/gtest.h>

#include <string>

#include "console/exact_bytes.h"

namespace gcdlcm {
namespace {

constexpr auto block = static_cast<std::size_t>(scan_block);

// Zeros, which are digits of every base, and which a scan of zeros or of
// digits past the range takes if it reads past the end.
const std::string zeros_after(2 * block, '0');

// Returns the value of the byte `code` as a digit of base 16, or -1, from
// the digits written out rather than taken from the code.
int written_digit(int code) {
  const std::string digits = "0123456789abcdefABCDEF";
  const std::size_t at = digits.find(static_cast<char>(code));
  return at == std::string::npos ? -1
         : at < 16               ? static_cast<int>(at)
                                 : static_cast<int>(at) - 6;
}

// The in-place scan is the fast path of every digit string; the byte-at-a-time
// reader behind it would hide a scan that stops early, so it is tested on its
// own.
TEST(ScanDigits, TakesExactlyTheDigitsOfItsBase) {
  // Runs of whole blocks and a partial one.
  const std::size_t run = 3 * block + 7;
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
    magnitude start;    // The value before the scan.
    std::size_t taken;  // How many bytes the scan takes.
    magnitude value;    // The value after it.
  } rows[] = {
      {"", 10, 0, 0, 0},
      {"42", 10, 0, 2, 42},
      {"42", 10, 3, 2, 342},
      {"2147483647 ", 10, 0, 10, 2147483647},
      {"2147483648", 10, 0, 10, lowest_operand_magnitude},
      {"2147483649", 10, 0, 10, clamped_magnitude},
      {nines + "z", 10, 0, run, clamped_magnitude},
      {nines + "a", 10, 0, run, clamped_magnitude},
      {nines, 10, clamped_magnitude, run, clamped_magnitude},
      {"1" + std::string(run, '7') + "8", 8, 0, run + 1, clamped_magnitude},
      {"1" + hex_digits + "g", 16, 0, run + 1, clamped_magnitude},
      {"12x", 10, clamped_magnitude, 2, clamped_magnitude},
      // Zeros before the first other digit leave the value 0; after one,
      // they count.
      {zeros, 8, 0, run, 0},
      {zeros + "12", 8, 0, run + 2, 10},
      {zeros + "\r1", 10, 0, run, 0},
      {"0000", 10, 1, 4, 10000},
      {zeros, 8, 1, run, clamped_magnitude},
      {"1" + zeros, 10, 0, run + 1, clamped_magnitude},
      {"20000000000", 8, 0, 11, lowest_operand_magnitude},
      {"78", 8, 0, 1, 7},
      {"fF09aZ", 16, 0, 5, 0xff09a},
      {"7fffffff", 16, 0, 8, 2147483647},
      {zeros + "80000001g", 16, 0, run + 8, clamped_magnitude},
      // A carriage return or Ctrl-Z ends the scan: the reader behind it
      // deals with them.
      {"12\r3", 10, 0, 2, 12},
      {"12\x1a"
       "3",
       10, 0, 2, 12},
  };
  // Each row is scanned as the whole of its allocation, and once more with
  // zeros after its end.
  for (const auto& row : rows) {
    for (const std::string& after : {std::string(), zeros_after}) {
      const exact_bytes text(row.text, after);
      magnitude value = row.start;
      const char* const stop =
          scan_digits(text.begin(), text.end(), row.base, value);
      EXPECT_EQ(stop - text.begin(), static_cast<std::ptrdiff_t>(row.taken))
          << '"' << row.text << "\" in base " << row.base << " from "
          << row.start << ", " << after.size() << " zeros after it";
      EXPECT_EQ(value, row.value)
          << '"' << row.text << "\" in base " << row.base << " from "
          << row.start << ", " << after.size() << " zeros after it";
    }
  }
}

// Every byte value ends a scan exactly when it is not a digit of the base,
// as the first byte, after zeros, after other digits and past the range, in
// the bytes left to the byte loop and within a block.
TEST(ScanDigits, StopsAtEveryByteThatIsNoDigit) {
  for (const int base : {8, 10, 16}) {
    for (int code = 0; code < 256; ++code) {
      const char byte = static_cast<char>(code);
      const int digit = written_digit(code);
      const bool is_digit = digit >= 0 && digit < base;
      for (const std::string& before :
           {std::string(), std::string("00"), std::string("11"),
            std::string(40, '7'), std::string(block + 5, '7'),
            std::string(block + 5, '0')}) {
        const exact_bytes text(before + byte + std::string(block, '1'));
        magnitude value = 0;
        const char* const stop =
            scan_digits(text.begin(), text.end(), base, value);
        ASSERT_EQ(
            stop - text.begin(),
            static_cast<std::ptrdiff_t>(is_digit ? text.size : before.size()))
            << "byte " << code << " after \"" << before << "\" in base "
            << base;
        ASSERT_EQ(digit_value(code, base), is_digit ? digit : -1)
            << "byte " << code << " in base " << base;
      }
    }
  }
}

// The block tests are the fast paths of the scan, and the byte loops behind
// them hide their mistakes, so they are tested on their own: every byte value
// at every place in a block, amid each digit at the ends of each range of
// digits, passes the block exactly when it is a digit.
TEST(SkipDigitBlocks, PassesABlockExactlyWhenEveryByteIsADigit) {
  const struct {
    int base;  // 0 for the scan of zeros.
    std::string neighbours;
  } rows[] = {{8, "07"}, {10, "09"}, {16, "09afAF"}, {0, "0"}};
  for (const auto& row : rows) {
    for (const char neighbour : row.neighbours) {
      for (std::size_t position = 0; position < block; ++position) {
        for (int code = 0; code < 256; ++code) {
          std::string text(block, neighbour);
          text[position] = static_cast<char>(code);
          const exact_bytes run(text);
          const bool passed =
              (row.base == 0 ? skip_zero_blocks(run.begin(), run.end())
                             : skip_digit_blocks(run.begin(), run.end(),
                                                 row.base)) == run.end();
          const int value = written_digit(code);
          const bool digit =
              row.base == 0 ? value == 0 : value >= 0 && value < row.base;
          ASSERT_EQ(passed, digit)
              << "byte " << code << " at " << position << " amid " << neighbour
              << " in base " << row.base;
        }
      }
    }
  }
}

// Each run is scanned as the whole of its allocation, and once more with
// zeros after its end.
TEST(SkipDigitBlocks, TakesEveryWholeBlockAndNoPartialOne) {
  for (std::size_t size = 0; size <= 4 * block; ++size) {
    for (const std::string& after : {std::string(), zeros_after}) {
      const exact_bytes zeros(std::string(size, '0'), after);
      const auto whole = static_cast<std::ptrdiff_t>(size / block * block);
      ASSERT_EQ(skip_zero_blocks(zeros.begin(), zeros.end()) - zeros.begin(),
                whole)
          << size << " zeros, " << after.size() << " after them";
      for (const int base : {8, 10, 16}) {
        const exact_bytes digits(std::string(size, base == 8 ? '7' : '9'),
                                 after);
        ASSERT_EQ(skip_digit_blocks(digits.begin(), digits.end(), base) -
                      digits.begin(),
                  whole)
            << size << " digits in base " << base << ", " << after.size()
            << " zeros after them";
      }
    }
  }
}

}  // namespace
}  // namespace gcdlcm
