// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "app/write.h"

namespace gcdlcm {

void write_text(output_stream& out, std::string_view text) {
  write_bytes(out, text.data(), text.size());
}

void write_number(output_stream& out, std::int64_t value) {
  // Digits are produced from the magnitude in unsigned arithmetic, which also
  // holds the magnitude of the most negative value.
  auto rest = static_cast<std::uint64_t>(value);
  if (value < 0) {
    rest = ~rest + 1;
  }
  char digits[20];
  char* first = digits + sizeof digits;
  do {
    *--first = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  if (value < 0) {
    write_text(out, "-");
  }
  write_bytes(out, first,
              static_cast<std::size_t>(digits + sizeof digits - first));
}

}  // namespace gcdlcm
