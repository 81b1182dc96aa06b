// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "console/write.h"

namespace gcdlcm {

void write_text(output_stream& out, std::string_view text) {
  write_bytes(out, text.data(), text.size());
}

void write_number(output_stream& out, std::int64_t value) {
  write_text(out, decimal_text(value).view());
}

}  // namespace gcdlcm
