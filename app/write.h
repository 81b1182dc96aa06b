// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#ifndef GCDLCM_APP_WRITE_H_
#define GCDLCM_APP_WRITE_H_

#include <cstdint>
#include <string_view>

#include "console/stream.h"

namespace gcdlcm {

/// Appends the bytes of `text` to `out`, adding nothing.
void write_text(output_stream& out, std::string_view text);

/// Appends `value` in decimal: a "-" before the digits when it is negative,
/// no "+", no leading zeros, no padding and no separators.
void write_number(output_stream& out, std::int64_t value);

}  // namespace gcdlcm

#endif  // GCDLCM_APP_WRITE_H_
