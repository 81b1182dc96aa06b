// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "console/whitespace.h"

namespace gcdlcm {
namespace {

bool is_whitespace(unsigned char byte) {
  return byte == ' ' || (byte >= 0x09 && byte <= 0x0D);
}

}  // namespace

const char* skip_whitespace_blocks(const char* cursor, const char* const end) {
  return skip_unmarked_blocks(cursor, end, [](byte_vector bytes) {
    // A byte is marked, and so stops the scan, only when both tests hold: 'x' passes both, a tab
    // fails the first, a space the second.
    return outside_range(bytes, 0x09, 0x0D) & other_than(bytes, ' ');
  });
}

const char* skip_whitespace_bytes(const char* cursor, const char* const end) {
  cursor = skip_whitespace_blocks(cursor, end);
  // Fewer than scan_block steps remain here, and comparing with `end` first keeps `*end` unread.
  while (cursor != end && is_whitespace(static_cast<unsigned char>(*cursor))) {
    ++cursor;
  }
  return cursor;
}

}  // namespace gcdlcm
