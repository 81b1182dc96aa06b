// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

// Runs the whole dialogue on arbitrary input bytes, in memory, and checks what
// must hold for every input: the exact bytes written, the exit status, and
// that the two results are the greatest common divisor and least common
// multiple of the operands read.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <string>
#include <string_view>

#include "app/dialogue.h"
#include "arith/divisor.h"
#include "console/memory_stream.h"
#include "console/number.h"

namespace gcdlcm {
namespace {

// Wide enough for the product of any two operands' magnitudes.
__extension__ using wide = unsigned __int128;

void require(bool holds) {
  if (!holds) {
    std::abort();
  }
}

struct transcript {
  int status = -1;
  std::string out;
  std::string err;
  std::size_t error_writes = 0;
};

transcript run(std::string_view input, std::size_t chunk) {
  memory_streams streams(input, chunk);
  transcript result;
  result.status = run_dialogue(*streams.in, *streams.out, *streams.err);
  result.out = streams.out_sink.bytes;
  result.err = streams.err_sink.bytes;
  result.error_writes = streams.err_sink.writes;
  require(streams.source.reads_after_end == 0);
  return result;
}

// The line the dialogue must write when operand `name` was read with
// `outcome`: none when it was a number.
std::string error_line(read_outcome outcome, const std::string& name) {
  switch (outcome) {
    case read_outcome::number:
      return "";
    case read_outcome::not_a_number:
      return "error: " + name + " is not a number\n";
    case read_outcome::no_input:
      return "error: input ended before " + name + " was entered\n";
    case read_outcome::out_of_range:
      return "error: " + name +
             " is out of range (-2147483648 to 2147483647)\n";
    case read_outcome::input_error:
      return "error: cannot read standard input\n";
    case read_outcome::output_error:
      return "error: cannot write to standard output\n";
  }
  std::abort();  // The switch names every outcome.
}

// Reads a non-negative decimal number written at `text[at]` up to `end`.
// Returns false when the bytes there are not exactly such a number.
bool parse_result(const std::string& text, std::size_t& at,
                  std::string_view end, std::int64_t& value) {
  const std::size_t stop = text.find(end, at);
  if (stop == std::string::npos || stop == at || stop - at > 19) {
    return false;
  }
  if (text[at] == '0' && stop - at > 1) {
    return false;
  }
  value = 0;
  for (; at < stop; ++at) {
    if (text[at] < '0' || text[at] > '9') {
      return false;
    }
    value = value * 10 + (text[at] - '0');
  }
  at = stop + end.size();
  return true;
}

void check_results(operand a, operand b, const transcript& run) {
  const std::string divisor_label = "input a \ninput b \n ravotelina: ";
  const std::string multiple_label = "       \n sulodarexa: ";
  const std::string line_end = "        \n";
  require(run.out.compare(0, divisor_label.size(), divisor_label) == 0);
  std::size_t at = divisor_label.size();
  std::int64_t divisor = 0;
  std::int64_t multiple = 0;
  require(parse_result(run.out, at, multiple_label, divisor));
  require(parse_result(run.out, at, line_end, multiple));
  require(at == run.out.size());

  const std::int64_t magnitude_a = std::llabs(std::int64_t{a});
  const std::int64_t magnitude_b = std::llabs(std::int64_t{b});
  if (divisor == 0) {
    require(a == 0 && b == 0 && multiple == 0);
  } else {
    require(magnitude_a % divisor == 0 && magnitude_b % divisor == 0);
    // Greatest: what is left of the operands has no common factor.
    require(std::gcd(magnitude_a / divisor, magnitude_b / divisor) == 1);
    require(static_cast<wide>(divisor) * static_cast<wide>(multiple) ==
            static_cast<wide>(magnitude_a) * static_cast<wide>(magnitude_b));
  }
  require(common_divisor(b, a) == divisor);
  require(common_multiple(b, a, divisor) == multiple);
}

}  // namespace
}  // namespace gcdlcm

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  using namespace gcdlcm;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const transcript whole = run(input, size + 1);

  // The operands, read the way the dialogue reads them.
  memory_streams streams(input);
  operand a = 0;
  operand b = 0;
  const read_outcome outcome_a = read_number(*streams.in, a);
  const read_outcome outcome_b = outcome_a == read_outcome::number
                                     ? read_number(*streams.in, b)
                                     : outcome_a;

  if (outcome_a != read_outcome::number) {
    require(whole.status == exit_failure && whole.out == "input a \n" &&
            whole.err == error_line(outcome_a, "a"));
  } else if (outcome_b != read_outcome::number) {
    require(whole.status == exit_failure &&
            whole.out == "input a \ninput b \n" &&
            whole.err == error_line(outcome_b, "b"));
  } else {
    require(whole.status == exit_success && whole.err.empty());
    check_results(a, b, whole);
  }

  // An error line goes out in one write.
  require(whole.error_writes == (whole.err.empty() ? 0 : 1));

  // Input that arrives a byte at a time gives the same dialogue.
  const transcript trickled = run(input, 1);
  require(trickled.status == whole.status && trickled.out == whole.out &&
          trickled.err == whole.err);
  return 0;
}
