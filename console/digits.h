// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#ifndef GCDLCM_CONSOLE_DIGITS_H_
#define GCDLCM_CONSOLE_DIGITS_H_

#include <cstdint>

#include "arith/operand.h"
#include "console/byte_vector.h"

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
int digit_value(int byte, int base);

/// Returns `value` with `digit` appended in `base`, clamped at
/// clamped_magnitude.
magnitude append_digit(magnitude value, int base, int digit);

/// Returns the start of the first block of scan_block bytes from `cursor` on
/// that holds a byte other than a digit of `base`, or, when every whole block
/// before `end` is digits, the start of the partial block at the end. Reads
/// nothing at or after `end`.
const char* skip_digit_blocks(const char* cursor, const char* end, int base);

/// Does what skip_digit_blocks does, for blocks of the digit 0 alone.
const char* skip_zero_blocks(const char* cursor, const char* end);

/// Appends the digits of `base` from `cursor` on, before `end`, to `value`,
/// and returns the first byte that is not one, or `end`. Zeros that leave
/// `value` at 0, and digits once `value` is clamped, are only passed over, a
/// block at a time, so that long runs of them go by at the speed of a scan.
const char* scan_digits(const char* cursor, const char* end, int base,
                        magnitude& value);

}  // namespace gcdlcm

#endif  // GCDLCM_CONSOLE_DIGITS_H_
