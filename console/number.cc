// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "console/number.h"

#include <cstdint>

#include "console/digits.h"

namespace gcdlcm {
namespace {

read_outcome fail(input_stream& in, read_outcome outcome) {
  in.failed_mark = true;
  // Only a read that consumed every byte before the source's error reached
  // it: the search for a byte order mark may meet the error while those
  // bytes wait.
  return reached_source_error(in) ? read_outcome::input_error : outcome;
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

  int base = 10;
  if (byte == '0') {
    consume_byte(in);
    base = 8;
    byte = peek_byte(in);
    if (byte == 'x' || byte == 'X') {
      consume_byte(in);
      base = 16;
      byte = peek_byte(in);
    }
  }
  // After a 0 alone, the 0 is the first octal digit: anything else that
  // follows it ends the number 0, and stays unread.
  if (base != 8 && digit_value(byte, base) < 0) {
    return fail(in, read_outcome::not_a_number);
  }
  const magnitude value = take_digits(in, base);

  if (reached_source_error(in)) {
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
