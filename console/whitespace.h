// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#ifndef GCDLCM_CONSOLE_WHITESPACE_H_
#define GCDLCM_CONSOLE_WHITESPACE_H_

#include "console/byte_vector.h"

// Finding the end of a run of whitespace: tab, line feed, vertical tab, form
// feed, carriage return and space. Long runs are scanned a block of
// scan_block bytes at a time, without a branch for each byte; what is left is
// scanned a byte at a time.

namespace gcdlcm {

/// Returns the start of the first block of scan_block bytes from `cursor` on
/// that holds a byte other than whitespace, or, when every whole block before
/// `end` is whitespace, the start of the partial block at the end. Reads
/// nothing at or after `end`.
const char* skip_whitespace_blocks(const char* cursor, const char* end);

/// Returns the first byte from `cursor` on, before `end`, that is not
/// whitespace, or `end`.
const char* skip_whitespace_bytes(const char* cursor, const char* end);

}  // namespace gcdlcm

#endif  // GCDLCM_CONSOLE_WHITESPACE_H_
