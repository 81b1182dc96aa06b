// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "app/dialogue.h"

#include <string_view>

#include "app/write.h"
#include "arith/divisor.h"
#include "console/number.h"

namespace gcdlcm {
namespace {

int report_write_error(output_stream& err) {
  write_text(err, "error: cannot write to standard output\n");
  flush(err);
  return exit_failure;
}

int report_read_error(output_stream& err, read_outcome outcome,
                      std::string_view name) {
  if (outcome == read_outcome::output_error) {
    return report_write_error(err);
  }
  if (outcome == read_outcome::input_error) {
    write_text(err, "error: cannot read standard input\n");
  } else if (outcome == read_outcome::no_input) {
    write_text(err, "error: input ended before ");
    write_text(err, name);
    write_text(err, " was entered\n");
  } else {
    write_text(err, "error: ");
    write_text(err, name);
    write_text(err, outcome == read_outcome::out_of_range
                        ? " is out of range (-2147483648 to 2147483647)\n"
                        : " is not a number\n");
  }
  flush(err);
  return exit_failure;
}

}  // namespace

int run_dialogue(input_stream& in, output_stream& out, output_stream& err) {
  in.tied = &out;
  operand a = 0;
  operand b = 0;

  write_text(out, "input a \n");
  if (const read_outcome outcome = read_number(in, a);
      outcome != read_outcome::number) {
    return report_read_error(err, outcome, "a");
  }

  write_text(out, "input b \n");
  if (const read_outcome outcome = read_number(in, b);
      outcome != read_outcome::number) {
    return report_read_error(err, outcome, "b");
  }

  const result divisor = common_divisor(a, b);
  write_text(out, " ravotelina: ");
  write_number(out, divisor);
  write_text(out, "       \n");

  const result multiple = common_multiple(a, b, divisor);
  write_text(out, " sulodarexa: ");
  write_number(out, multiple);
  write_text(out, "        \n");

  // The closing pause: whatever is entered ends it, a word or the end of the
  // input as well as a number, and its value is not used.
  operand unused = 0;
  if (read_number(in, unused) == read_outcome::output_error || !flush(out)) {
    return report_write_error(err);
  }
  return exit_success;
}

}  // namespace gcdlcm
