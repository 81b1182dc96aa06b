// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "console/number.h"

#include <cstdint>

namespace gcdlcm {
namespace {

// Magnitudes are accumulated in 64 bits and clamped just past the largest one
// an operand can have, so a digit string of any length is read in constant
// space and an out-of-range one is still consumed whole.
using magnitude = std::uint64_t;
constexpr magnitude largest_negative_magnitude = magnitude{1} << 31;
constexpr magnitude clamped_magnitude = largest_negative_magnitude + 1;

// Returns the value of `byte` as a digit in `base`, or -1 when it is not one.
int digit_value(int byte, int base) {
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

read_outcome fail(input_stream& in, read_outcome outcome) {
  in.failed_mark = true;
  return in.source_error ? read_outcome::input_error : outcome;
}

// Reads a digit string in `base`, whose first digit must be the next byte.
read_outcome read_digits(input_stream& in, int base, magnitude& value) {
  int byte = peek_byte(in);
  int digit = digit_value(byte, base);
  if (digit < 0) {
    if (byte == end_of_input) {
      in.end_of_input_mark = true;
    }
    return fail(in, read_outcome::not_a_number);
  }
  value = 0;
  do {
    value =
        value * static_cast<magnitude>(base) + static_cast<magnitude>(digit);
    if (value > clamped_magnitude) {
      value = clamped_magnitude;
    }
    consume_byte(in);
    byte = peek_byte(in);
    digit = digit_value(byte, base);
  } while (digit >= 0);
  return read_outcome::number;
}

}  // namespace

read_outcome read_number(input_stream& in, operand& target) {
  // The end-of-input mark never comes without the failed mark.
  if (in.failed_mark) {
    return read_outcome::not_a_number;
  }
  if (in.tied != nullptr && !flush(*in.tied)) {
    return read_outcome::output_error;
  }

  int byte = skip_whitespace(in);
  if (byte == end_of_input) {
    in.end_of_input_mark = true;
    return fail(in, read_outcome::no_input);
  }

  const bool negative = byte == '-';
  if (byte == '+' || byte == '-') {
    consume_byte(in);
    byte = peek_byte(in);
  }

  magnitude value = 0;
  if (byte == '0') {
    consume_byte(in);
    byte = peek_byte(in);
    if (byte == 'x' || byte == 'X') {
      consume_byte(in);
      const read_outcome outcome = read_digits(in, 16, value);
      if (outcome != read_outcome::number) {
        return outcome;
      }
    } else if (digit_value(byte, 8) >= 0) {
      read_digits(in, 8, value);
    }
    // Anything else ends the number 0, and stays unread.
  } else {
    const read_outcome outcome = read_digits(in, 10, value);
    if (outcome != read_outcome::number) {
      return outcome;
    }
  }

  if (in.source_error) {
    return fail(in, read_outcome::input_error);
  }
  const magnitude limit =
      negative ? largest_negative_magnitude : largest_negative_magnitude - 1;
  if (value > limit) {
    return fail(in, read_outcome::out_of_range);
  }
  const auto signed_value = static_cast<std::int64_t>(value);
  target = static_cast<operand>(negative ? -signed_value : signed_value);
  return read_outcome::number;
}

}  // namespace gcdlcm
