// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "console/digits.h"

namespace gcdlcm {
namespace {

constexpr byte_set digits_of(int base) {
  byte_set digits{};
  for (int byte = 0; byte < 256; ++byte) {
    digits[static_cast<std::size_t>(byte)] = digit_value(byte, base) >= 0;
  }
  return digits;
}

constexpr byte_set octal_digits = digits_of(8);
constexpr byte_set decimal_digits = digits_of(10);
constexpr byte_set hexadecimal_digits = digits_of(16);
constexpr byte_set zero = [] {
  byte_set digit{};
  digit['0'] = true;
  return digit;
}();

}  // namespace

magnitude take_digits(input_stream& in, int base) {
  // Zeros before the first other digit leave the value at 0, and digits once
  // it is clamped leave it clamped: both are only passed over.
  int digit = digit_value(skip_bytes(in, zero), base);
  magnitude value = 0;
  while (digit >= 0 && value != clamped_magnitude) {
    value = append_digit(value, base, digit);
    consume_byte(in);
    digit = digit_value(peek_byte(in), base);
  }
  skip_bytes(in, base == 8    ? octal_digits
                 : base == 10 ? decimal_digits
                              : hexadecimal_digits);
  return value;
}

}  // namespace gcdlcm
