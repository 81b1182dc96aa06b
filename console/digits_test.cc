// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "console/digits.h"

#include <gtest/gtest.h>

#include <string>

#include "console/exact_bytes.h"

namespace gcdlcm {
namespace {

// Zeros, which are digits of every base, and which a scan of zeros or of
// digits past the range takes if it reads past the end.
const std::string zeros_after(64, '0');

// The in-place scan is the fast path of every digit string; the byte-at-a-time
// reader behind it would hide a scan that stops early, so it is tested on its
// own.
TEST(ScanDigits, TakesExactlyTheDigitsOfItsBase) {
  const std::string zeros(100, '0');
  const std::string nines(100, '9');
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
      {nines + "z", 10, 0, 100, clamped_magnitude},
      {nines, 10, clamped_magnitude, 100, clamped_magnitude},
      {"12x", 10, clamped_magnitude, 2, clamped_magnitude},
      // Zeros before the first other digit leave the value 0; after one,
      // they count.
      {zeros, 8, 0, 100, 0},
      {zeros + "12", 8, 0, 102, 10},
      {zeros + "\r1", 10, 0, 100, 0},
      {"0000", 10, 1, 4, 10000},
      {"1" + zeros, 10, 0, 101, clamped_magnitude},
      {"20000000000", 8, 0, 11, lowest_operand_magnitude},
      {"78", 8, 0, 1, 7},
      {"fF09aZ", 16, 0, 5, 0xff09a},
      {"7fffffff", 16, 0, 8, 2147483647},
      {zeros + "80000001g", 16, 0, 108, clamped_magnitude},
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
// as the first byte, after zeros, after other digits and past the range.
TEST(ScanDigits, StopsAtEveryByteThatIsNoDigit) {
  const std::string digits = "0123456789abcdefABCDEF";
  for (const int base : {8, 10, 16}) {
    for (int code = 0; code < 256; ++code) {
      const char byte = static_cast<char>(code);
      const std::size_t at = digits.find(byte);
      const int digit = at == std::string::npos ? -1
                        : at < 16               ? static_cast<int>(at)
                                                : static_cast<int>(at) - 6;
      const bool is_digit = digit >= 0 && digit < base;
      for (const std::string& before :
           {std::string(), std::string("00"), std::string("11"),
            std::string(40, '7')}) {
        const exact_bytes text(before + byte + "1");
        magnitude value = 0;
        const char* const stop =
            scan_digits(text.begin(), text.end(), base, value);
        ASSERT_EQ(stop - text.begin(), static_cast<std::ptrdiff_t>(
                                           before.size() + (is_digit ? 2 : 0)))
            << "byte " << code << " after \"" << before << "\" in base "
            << base;
        ASSERT_EQ(digit_value(code, base), is_digit ? digit : -1)
            << "byte " << code << " in base " << base;
      }
    }
  }
}

}  // namespace
}  // namespace gcdlcm
