// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "console/digits.h"

namespace gcdlcm {

int digit_value(int byte, int base) {
  int value = -1;
  if (byte >= '0' && byte <= '9') {
    value = byte - '0';
  } else if (byte >= 'a' && byte <= 'f') {
    value = byte - 'a' + 10;
  } else if (byte >= 'A' && byte <= 'F') {
    value = byte - 'A' + 10;
  }
  return value < base ? value : -1;
}

magnitude append_digit(magnitude value, int base, int digit) {
  // A clamped value times 16 plus 15 still fits in 64 bits.
  const magnitude appended =
      value * static_cast<magnitude>(base) + static_cast<magnitude>(digit);
  return appended < clamped_magnitude ? appended : clamped_magnitude;
}

const char* skip_digit_blocks(const char* cursor, const char* const end,
                              int base) {
  if (base == 8) {
    return skip_unmarked_blocks(cursor, end, [](byte_vector bytes) {
      return outside_range(bytes, '0', '7');
    });
  }
  if (base == 10) {
    return skip_unmarked_blocks(cursor, end, [](byte_vector bytes) {
      return outside_range(bytes, '0', '9');
    });
  }
  return skip_unmarked_blocks(cursor, end, [](byte_vector bytes) {
    // Setting the bit 0x20 turns the capitals A to F into the small letters,
    // and brings no other byte among them.
    const byte_vector small{bytes.lanes | each_byte(0x20)};
    return outside_range(bytes, '0', '9') & outside_range(small, 'a', 'f');
  });
}

const char* skip_zero_blocks(const char* cursor, const char* const end) {
  return skip_unmarked_blocks(
      cursor, end, [](byte_vector bytes) { return other_than(bytes, '0'); });
}

const char* scan_digits(const char* cursor, const char* const end, int base,
                        magnitude& value) {
  if (value == 0) {
    cursor = skip_zero_blocks(cursor, end);
    while (cursor != end && *cursor == '0') {
      ++cursor;
    }
  }
  while (cursor != end && value != clamped_magnitude) {
    const int digit = digit_value(static_cast<unsigned char>(*cursor), base);
    if (digit < 0) {
      return cursor;
    }
    value = append_digit(value, base, digit);
    ++cursor;
  }
  cursor = skip_digit_blocks(cursor, end, base);
  while (cursor != end &&
         digit_value(static_cast<unsigned char>(*cursor), base) >= 0) {
    ++cursor;
  }
  return cursor;
}

}  // namespace gcdlcm
