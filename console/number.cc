// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "console/number.h"

#include <cstdint>

#include "console/digits.h"

namespace gcdlcm {
namespace {

// Returns true when the read stopped where the source reported an error:
// every byte delivered before the error has been consumed. (The search for
// a byte order mark may meet the error while the bytes before it wait.)
bool stopped_at_source_error(const input_stream& in) {
  return in.source_error && in.position == in.filled;
}

read_outcome fail(input_stream& in, read_outcome outcome) {
  in.failed_mark = true;
  return stopped_at_source_error(in) ? read_outcome::input_error : outcome;
}

// Appends to `value` the digits in `base` that come next, if any; the byte
// after them stays unread.
void take_digits(input_stream& in, int base, magnitude& value) {
  for (;;) {
    // The digits that stand in the buffer are taken in place; peek_byte then
    // deals with the end of the buffer, carriage returns and Ctrl-Z.
    const char* const first = in.buffer + in.position;
    const char* const stop =
        scan_digits(first, in.buffer + in.filled, base, value);
    in.position += static_cast<std::size_t>(stop - first);
    const int digit = digit_value(peek_byte(in), base);
    if (digit < 0) {
      return;
    }
    value = append_digit(value, base, digit);
    consume_byte(in);
  }
}

// Reads a digit string in `base`, whose first digit must be the next byte.
read_outcome read_digits(input_stream& in, int base, magnitude& value) {
  if (digit_value(peek_byte(in), base) < 0) {
    return fail(in, read_outcome::not_a_number);
  }
  take_digits(in, base, value);
  return read_outcome::number;
}

}  // namespace

read_outcome read_number(input_stream& in, operand& target) {
  if (in.failed_mark) {
    return read_outcome::not_a_number;
  }
  if (in.tied != nullptr && !flush(*in.tied)) {
    return read_outcome::output_error;
  }

  int byte = skip_whitespace(in);
  if (byte == end_of_input) {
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
    } else {
      // The 0 is the first octal digit: any that follow it are taken, and
      // anything else ends the number 0, and stays unread.
      take_digits(in, 8, value);
    }
  } else {
    const read_outcome outcome = read_digits(in, 10, value);
    if (outcome != read_outcome::number) {
      return outcome;
    }
  }

  if (stopped_at_source_error(in)) {
    return fail(in, read_outcome::input_error);
  }
  const magnitude limit =
      negative ? lowest_operand_magnitude : lowest_operand_magnitude - 1;
  if (value > limit) {
    return fail(in, read_outcome::out_of_range);
  }
  const auto signed_value = static_cast<std::int64_t>(value);
  target = static_cast<operand>(negative ? -signed_value : signed_value);
  return read_outcome::number;
}

}  // namespace gcdlcm
