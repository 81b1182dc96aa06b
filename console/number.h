// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#ifndef GCDLCM_CONSOLE_NUMBER_H_
#define GCDLCM_CONSOLE_NUMBER_H_

#include "arith/operand.h"
#include "console/stream.h"

namespace gcdlcm {

/// How a number read ended.
enum class read_outcome {
  /// A number was read and stored.
  number,
  /// No number starts where one must: a letter, a sign not followed at once
  /// by a digit, "0x" not followed by a hexadecimal digit, or an earlier read
  /// had already failed.
  not_a_number,
  /// Only whitespace stood before the end of the input.
  no_input,
  /// The digit string, with its sign, lies outside the range of an operand.
  out_of_range,
  /// The source of the input reported an error.
  input_error,
  /// The output tied to the input could not be flushed, so nothing was read.
  output_error,
};

/// Reads one number from `in` and, on success, stores it in `target`: optional
/// whitespace, an optional sign, then a decimal digit string, or an octal one
/// after a leading 0, or a hexadecimal one after 0x or 0X. The byte that ends
/// the number stays unread. Any other outcome leaves `target` unchanged and
/// sets the failed mark of `in`, after which every later read returns at once
/// without reading or flushing. A read that may wait flushes `in.tied` first.
read_outcome read_number(input_stream& in, operand& target);

}  // namespace gcdlcm

#endif  // GCDLCM_CONSOLE_NUMBER_H_
