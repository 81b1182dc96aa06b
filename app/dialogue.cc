// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "app/dialogue.h"

#include <initializer_list>
#include <string_view>

#include "arith/divisor.h"
#include "arith/operand.h"
#include "console/number.h"
#include "console/write.h"

namespace gcdlcm {
namespace {

// Writes the pieces of one line to `err` in a single write, so that a line on
// standard error is never split among other output, and returns
// exit_failure.
int report(output_stream& err, std::initializer_list<std::string_view> pieces) {
  write_together(err, pieces);
  flush(err);
  return exit_failure;
}

// The range of an operand, as the error line names it.
constexpr decimal_text lowest_text(lowest_operand);
constexpr decimal_text highest_text(highest_operand);

int report_write_error(output_stream& err) {
  return report(err, {"error: cannot write to standard output\n"});
}

// Returns exit_success when operand `name` was read; otherwise writes the
// line that says why it was not and returns exit_failure.
int status_of_read(output_stream& err, read_outcome outcome,
                   std::string_view name) {
  switch (outcome) {
    case read_outcome::number:
      return exit_success;
    case read_outcome::not_a_number:
      return report(err, {"error: ", name, " is not a number\n"});
    case read_outcome::no_input:
      return report(err,
                    {"error: input ended before ", name, " was entered\n"});
    case read_outcome::out_of_range:
      return report(err,
                    {"error: ", name, " is out of range (", lowest_text.view(),
                     " to ", highest_text.view(), ")\n"});
    case read_outcome::input_error:
      return report(err, {"error: cannot read standard input\n"});
    case read_outcome::output_error:
      return report_write_error(err);
  }
  // Not reached: the switch names every outcome, and the compiler says so
  // when one is added.
  return exit_failure;  // GCOVR_EXCL_LINE
}

}  // namespace

int run_dialogue(input_stream& in, output_stream& out, output_stream& err) {
  in.tied = &out;
  operand a = 0;
  operand b = 0;

  write_text(out, "input a \n");
  if (const int status = status_of_read(err, read_number(in, a), "a");
      status != exit_success) {
    return status;
  }

  write_text(out, "input b \n");
  if (const int status = status_of_read(err, read_number(in, b), "b");
      status != exit_success) {
    return status;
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
