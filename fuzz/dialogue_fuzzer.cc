// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

// Runs the whole dialogue on arbitrary input bytes, in memory, and compares
// the exact bytes it writes and its exit status with what the README's rules
// say they must be, in the texts of the tests' own expected dialogue
// (tests/expected/dialogue.h). Which numbers the input holds comes from a
// reader of its own, written from those rules alone and sharing nothing with
// the program's reader, so that a fault in either shows as a difference. The
// input is run as it ends, and again as from a source that fails at its end.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <numeric>
#include <string>
#include <string_view>

#include "app/dialogue.h"
#include "console/memory_stream.h"
#include "tests/expected/dialogue.h"

namespace gcdlcm {
namespace {

void require(bool holds) {
  if (!holds) {
    std::abort();
  }
}

// `bytes` in double quotes, with C's escapes for what is not printable.
std::string quoted(const std::string& bytes) {
  std::string shown = "\"";
  for (const char byte : bytes) {
    if (byte == '\n') {
      shown += "\\n";
    } else if (byte == '"' || byte == '\\') {
      shown += {'\\', byte};
    } else if (byte >= ' ' && byte <= '~') {
      shown += byte;
    } else {
      const auto code = static_cast<unsigned char>(byte);
      shown += {'\\', 'x', "0123456789ABCDEF"[code / 16],
                "0123456789ABCDEF"[code % 16]};
    }
  }
  return shown + '"';
}

// Stops the run when the dialogue wrote other bytes than `expected`, saying
// what it wrote and where the expected text is written.
void require_same(const std::string& written, const std::string& expected) {
  if (written != expected) {
    std::cerr << "the dialogue wrote " << quoted(written)
              << "\nand should have written " << quoted(expected) << "\n      "
              << expected::where << '\n';
    std::abort();
  }
}

struct transcript {
  int status = -1;
  std::string out;
  std::string err;
  std::size_t error_writes = 0;
};

transcript run(std::string_view input, std::size_t chunk, bool error_at_end) {
  memory_streams streams(input, chunk);
  streams.source.error_at_end = error_at_end;
  transcript result;
  result.status = run_dialogue(*streams.in, *streams.out, *streams.err);
  result.out = streams.out_sink.bytes;
  result.err = streams.err_sink.bytes;
  result.error_writes = streams.err_sink.writes;
  require(streams.source.reads_after_end == 0);
  return result;
}

// The oracle: the input as the README describes it. A UTF-8 byte order mark
// at the very start is skipped, carriage returns are dropped wherever they
// stand, and a Ctrl-Z byte ends the input; a source that fails at its end
// fails the read that reaches it, unless a Ctrl-Z came first.
class entries {
 public:
  entries(std::string_view input, bool error_at_end) {
    const std::string_view byte_order_mark = "\xef\xbb\xbf";
    if (input.substr(0, byte_order_mark.size()) == byte_order_mark) {
      input.remove_prefix(byte_order_mark.size());
    }
    for (const char byte : input) {
      if (byte == '\x1a') {
        fails_at_end_ = false;
        return;
      }
      if (byte != '\r') {
        text_ += byte;
      }
    }
    fails_at_end_ = error_at_end;
  }

  // Reads the next number into `value`. Returns the error line for operand
  // `name` when there is none to read, or an empty text.
  std::string read(char name, std::int64_t& value) {
    reached_end_ = false;
    const reading outcome = read_number(value);
    if (reached_end_ && fails_at_end_) {
      return expected::cannot_read;
    }
    switch (outcome) {
      case reading::number:
        return "";
      case reading::not_a_number:
        return expected::not_a_number(name);
      case reading::ended:
        return expected::input_ended(name);
      case reading::out_of_range:
        return expected::out_of_range(name);
    }
    std::abort();
  }

 private:
  // The next byte, or -1 at the end of the input.
  int next() {
    if (at_ == text_.size()) {
      reached_end_ = true;
      return -1;
    }
    return static_cast<unsigned char>(text_[at_]);
  }

  // The value of the next byte as a digit of `base`, or -1.
  int digit(int base) {
    const int byte = next();
    int value = 99;
    if (byte >= '0' && byte <= '9') {
      value = byte - '0';
    } else if (byte >= 'a' && byte <= 'z') {
      value = byte - 'a' + 10;
    } else if (byte >= 'A' && byte <= 'Z') {
      value = byte - 'A' + 10;
    }
    return value < base ? value : -1;
  }

  // Takes the digits of `base` that follow, at least `least` of them, into
  // `magnitude`, which stops growing past the range. Returns false when
  // there were fewer.
  bool digits(int base, int least, std::uint64_t& magnitude) {
    int count = 0;
    for (int value = digit(base); value >= 0; value = digit(base)) {
      magnitude = std::min(magnitude * static_cast<unsigned>(base) +
                               static_cast<unsigned>(value),
                           std::uint64_t{1} << 32);
      ++at_;
      ++count;
    }
    return count >= least;
  }

  enum class reading { number, not_a_number, ended, out_of_range };

  // Reads blank space and a number, and stores it in `value`.
  reading read_number(std::int64_t& value) {
    const std::string blank = " \t\n\v\f";
    while (next() >= 0 && blank.find(text_[at_]) != std::string::npos) {
      ++at_;
    }
    if (next() < 0) {
      return reading::ended;
    }
    const bool negative = text_[at_] == '-';
    if (text_[at_] == '-' || text_[at_] == '+') {
      ++at_;
    }
    std::uint64_t magnitude = 0;
    bool read = false;
    if (next() == '0') {
      ++at_;
      if (next() == 'x' || next() == 'X') {
        ++at_;
        read = digits(16, 1, magnitude);
      } else {
        read = digits(8, 0, magnitude);
      }
    } else {
      read = digits(10, 1, magnitude);
    }
    if (!read) {
      return reading::not_a_number;
    }
    if (magnitude > (negative ? 2147483648U : 2147483647U)) {
      return reading::out_of_range;
    }
    value = negative ? -static_cast<std::int64_t>(magnitude)
                     : static_cast<std::int64_t>(magnitude);
    return reading::number;
  }

  std::string text_;
  std::size_t at_ = 0;
  bool fails_at_end_ = false;
  bool reached_end_ = false;
};

// What the dialogue must write for `input`: the prompts, then the results or
// the one error line that says why there are none.
transcript expected_dialogue(std::string_view input, bool error_at_end) {
  entries typed(input, error_at_end);
  transcript expected;
  expected.status = exit_failure;
  expected.out = expected::prompt_a;
  std::int64_t a = 0;
  std::int64_t b = 0;
  expected.err = typed.read('a', a);
  if (!expected.err.empty()) {
    return expected;
  }
  expected.out += expected::prompt_b;
  expected.err = typed.read('b', b);
  if (!expected.err.empty()) {
    return expected;
  }
  // Whatever ends the closing pause, the dialogue has succeeded.
  const std::int64_t divisor = std::gcd(a, b);
  const std::int64_t multiple = std::lcm(a, b);
  expected.status = exit_success;
  expected.out +=
      expected::results(std::to_string(divisor), std::to_string(multiple));
  return expected;
}

}  // namespace
}  // namespace gcdlcm

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  using namespace gcdlcm;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  for (const bool error_at_end : {false, true}) {
    const transcript expected = expected_dialogue(input, error_at_end);
    // Input that arrives whole, and a byte at a time.
    for (const std::size_t chunk : {size + 1, std::size_t{1}}) {
      const transcript whole = run(input, chunk, error_at_end);
      require(whole.status == expected.status);
      require_same(whole.out, expected.out);
      require_same(whole.err, expected.err);
      // An error line goes out in one write.
      require(whole.error_writes == (whole.err.empty() ? 0 : 1));
    }
  }
  return 0;
}
