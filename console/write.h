// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#ifndef GCDLCM_CONSOLE_WRITE_H_
#define GCDLCM_CONSOLE_WRITE_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/stream.h"

namespace gcdlcm {

/// The decimal text of a 64-bit signed value, made without a stream, so that
/// it can also be made at compile time.
class decimal_text {
 public:
  /// Makes the text of `value`: a "-" before the digits when it is negative,
  /// no "+", no leading zeros, no padding and no separators.
  constexpr explicit decimal_text(std::int64_t value) {
    // Digits come from the magnitude in unsigned arithmetic, which also holds
    // the magnitude of the most negative value.
    auto rest = static_cast<std::uint64_t>(value);
    if (value < 0) {
      rest = ~rest + 1;
    }
    do {
      bytes_[--first_] = static_cast<char>('0' + rest % 10);
      rest /= 10;
    } while (rest != 0);
    if (value < 0) {
      bytes_[--first_] = '-';
    }
  }

  /// Returns the text.
  [[nodiscard]] constexpr std::string_view view() const {
    return {bytes_ + first_, sizeof bytes_ - first_};
  }

 private:
  // A sign and the 19 digits of the largest magnitude.
  char bytes_[20] = {};
  std::size_t first_ = sizeof bytes_;
};

/// Appends the bytes of `text` to `out`, adding nothing.
void write_text(output_stream& out, std::string_view text);

/// Appends `value` to `out` as its decimal_text.
void write_number(output_stream& out, std::int64_t value);

}  // namespace gcdlcm

#endif  // GCDLCM_CONSOLE_WRITE_H_
