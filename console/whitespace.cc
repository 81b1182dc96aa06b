// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "console/whitespace.h"

#include <cstring>

namespace gcdlcm {
namespace {

constexpr byte_word each_byte = 0x0101010101010101;
constexpr byte_word high_bits = each_byte * 0x80;
constexpr byte_word low_bits = each_byte * 0x7F;

}  // namespace

bool is_whitespace(unsigned char byte) {
  return byte == ' ' || (byte >= 0x09 && byte <= 0x0D);
}

// Each byte is computed on its own low seven bits, so no carry crosses into
// the next one; a byte with its high bit set is never whitespace.
byte_word whitespace_in(byte_word bytes) {
  const byte_word low = bytes & low_bits;
  const byte_word from_tab = low + each_byte * (0x80 - 0x09);
  const byte_word past_carriage_return = low + each_byte * (0x80 - 0x0E);
  const byte_word tab_to_carriage_return =
      from_tab & ~past_carriage_return & ~bytes;
  const byte_word spaces_cleared = bytes ^ (each_byte * ' ');
  const byte_word not_space =
      ((spaces_cleared & low_bits) + low_bits) | spaces_cleared;
  return (tab_to_carriage_return | ~not_space) & high_bits;
}

const char* skip_whitespace_blocks(const char* cursor, const char* const end) {
  while (end - cursor >= whitespace_block) {
    byte_word first = 0;
    byte_word second = 0;
    std::memcpy(&first, cursor, sizeof first);
    std::memcpy(&second, cursor + sizeof first, sizeof second);
    if ((whitespace_in(first) & whitespace_in(second)) != high_bits) {
      break;
    }
    cursor += whitespace_block;
  }
  return cursor;
}

const char* skip_whitespace_bytes(const char* cursor, const char* const end) {
  cursor = skip_whitespace_blocks(cursor, end);
  while (cursor != end && is_whitespace(static_cast<unsigned char>(*cursor))) {
    ++cursor;
  }
  return cursor;
}

}  // namespace gcdlcm
