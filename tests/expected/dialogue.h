// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#ifndef GCDLCM_TESTS_EXPECTED_DIALOGUE_H_
#define GCDLCM_TESTS_EXPECTED_DIALOGUE_H_

#include <cstddef>
#include <ostream>
#include <string>
#include <utility>

// The dialogue as the tests expect it, byte for byte: the prompts, the result
// lines and the error lines, each with its line end. It is written here from
// what the program's users are told, and shares nothing with the program's
// own texts, so that a change on either side shows as a failing test. The
// shell checks and the benchmark take the same dialogue from
// dialogue-12-18.txt beside this file.

namespace gcdlcm::expected {

/// A text the tests expect, with the names and lines of the pieces of this
/// file it is made of. A comparison that fails prints them beside the text,
/// so that a failure points at the line that holds the expectation.
class text {
 public:
  text() = default;
  // Implicit conversions both ways: an expected text stands where a string
  // does.
  text(const char* bytes) : bytes_(bytes) {}
  text(std::string bytes) : bytes_(std::move(bytes)) {}
  /// The text `bytes` written as the piece `name` at `line` of this file.
  text(std::string bytes, const char* name, int line)
      : bytes_(std::move(bytes)),
        pieces_(std::string(name) + " (line " + std::to_string(line) + ")") {}

  operator const std::string&() const { return bytes_; }
  [[nodiscard]] const std::string& bytes() const { return bytes_; }
  [[nodiscard]] std::size_t size() const { return bytes_.size(); }
  [[nodiscard]] bool empty() const { return bytes_.empty(); }

  /// The bytes from `at`, `count` of them, from the same pieces.
  [[nodiscard]] text substr(std::size_t at,
                            std::size_t count = std::string::npos) const {
    text part = *this;
    part.bytes_ = bytes_.substr(at, count);
    return part;
  }

  /// The same pieces, with `bytes` made of them, as a line end written
  /// another way.
  [[nodiscard]] text with_bytes(std::string bytes) const {
    text other = *this;
    other.bytes_ = std::move(bytes);
    return other;
  }

  /// Where the text is written: this file, and the pieces it is made of.
  [[nodiscard]] std::string where() const {
    return pieces_.empty() ? std::string()
                           : std::string(__FILE__) + ": " + pieces_;
  }

  text& operator+=(const text& more) {
    bytes_ += more.bytes_;
    if (!more.pieces_.empty() &&
        (", " + pieces_ + ", ").find(", " + more.pieces_ + ", ") ==
            std::string::npos) {
      pieces_ += (pieces_.empty() ? "" : ", ") + more.pieces_;
    }
    return *this;
  }

  friend text operator+(text first, const text& second) {
    return first += second;
  }
  friend bool operator==(const text& first, const text& second) {
    return first.bytes_ == second.bytes_;
  }
  friend bool operator!=(const text& first, const text& second) {
    return !(first == second);
  }

  /// Writes the text quoted, with C's escapes, and where it is written.
  friend std::ostream& operator<<(std::ostream& out, const text& shown) {
    out << '"';
    for (const char byte : shown.bytes_) {
      switch (byte) {
        case '\n':
          out << "\\n";
          break;
        case '\r':
          out << "\\r";
          break;
        case '\t':
          out << "\\t";
          break;
        case '"':
        case '\\':
          out << '\\' << byte;
          break;
        default:
          if (byte >= ' ' && byte <= '~') {
            out << byte;
          } else {
            const auto code = static_cast<unsigned char>(byte);
            out << "\\x"
                << "0123456789ABCDEF"[code / 16]
                << "0123456789ABCDEF"[code % 16];
          }
      }
    }
    out << '"';
    if (!shown.pieces_.empty()) {
      out << "\n      as " << shown.where();
    }
    return out;
  }

 private:
  std::string bytes_;
  std::string pieces_;  // Their names and lines, such as "prompt_a (line 9)".
};

/// The prompts for the operands a and b.
inline const text prompt_a{"input a \n", "prompt_a", __LINE__};
inline const text prompt_b{"input b \n", "prompt_b", __LINE__};
inline const text prompts = prompt_a + prompt_b;

/// The line that gives the divisor, written as `divisor`.
inline text divisor_line(const std::string& divisor) {
  return {" ravotelina: " + divisor + "       \n", "divisor_line", __LINE__};
}

/// The line that gives the multiple, written as `multiple`.
inline text multiple_line(const std::string& multiple) {
  return {" sulodarexa: " + multiple + "        \n", "multiple_line", __LINE__};
}

/// Both result lines.
inline text results(const std::string& divisor, const std::string& multiple) {
  return divisor_line(divisor) + multiple_line(multiple);
}

/// All that standard output receives in a dialogue that succeeds.
inline text dialogue(const std::string& divisor, const std::string& multiple) {
  return prompts + results(divisor, multiple);
}

/// The error lines, on standard error, for operand `name` ('a' or 'b').
inline text not_a_number(char name) {
  return {std::string("error: ") + name + " is not a number\n", "not_a_number",
          __LINE__};
}
inline text input_ended(char name) {
  return {std::string("error: input ended before ") + name + " was entered\n",
          "input_ended", __LINE__};
}
inline text out_of_range(char name) {
  return {std::string("error: ") + name +
              " is out of range (-2147483648 to 2147483647)\n",
          "out_of_range", __LINE__};
}
inline const text cannot_read{"error: cannot read standard input\n",
                              "cannot_read", __LINE__};
inline const text cannot_write{"error: cannot write to standard output\n",
                               "cannot_write", __LINE__};

/// `line` without its line end: the row a terminal shows for it.
inline text row(const text& line) {
  return line.with_bytes(line.bytes().substr(0, line.bytes().find('\n')));
}

}  // namespace gcdlcm::expected

#endif  // GCDLCM_TESTS_EXPECTED_DIALOGUE_H_
