// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#ifndef GCDLCM_CONSOLE_DIGITS_H_
#define GCDLCM_CONSOLE_DIGITS_H_

#include <cstdint>

#include "arith/operand.h"
#include "console/stream.h"

// The value of a digit string in base 8, 10 or 16. It is accumulated in 64
// bits and clamped just past the largest magnitude an operand can have, so a
// digit string of any length is read in constant space, and one outside the
// range is still taken whole.

namespace gcdlcm {

/// The magnitude of a digit string, before its sign is applied.
using magnitude = std::uint64_t;

/// The magnitude of the most negative operand, one more than that of the
/// largest positive one.
constexpr magnitude lowest_operand_magnitude =
    static_cast<magnitude>(-static_cast<std::int64_t>(lowest_operand));

/// What a digit string whose magnitude exceeds lowest_operand_magnitude is
/// held as.
constexpr magnitude clamped_magnitude = lowest_operand_magnitude + 1;

/// Returns the value of `byte` as a digit in `base`, or -1 when it is not one.
constexpr int digit_value(int byte, int base) {
  int value = -1;
  if (byte >= '0' && byte <= '9') {
    value = byte - '0';
  } else if (byte >= 'a' && byte <= 'f') {
    value = byte - 'a' + 10;
  } else if (byte >= 'A' && byte <= 'F') {
    value = byte - 'A' + 10;
  }
  return value < base ? value : -1;
}

/// Returns `value` with `digit` appended in `base`, clamped at
/// clamped_magnitude.
constexpr magnitude append_digit(magnitude value, int base, int digit) {
  // A clamped value times 16 plus 15 still fits in 64 bits.
  const magnitude appended =
      value * static_cast<magnitude>(base) + static_cast<magnitude>(digit);
  return appended < clamped_magnitude ? appended : clamped_magnitude;
}

/// Consumes the digits of `base` that come next in `in`, if any, and returns
/// their value; the byte after them stays unread.
magnitude take_digits(input_stream& in, int base);

}  // namespace gcdlcm

#endif  // GCDLCM_CONSOLE_DIGITS_H_
