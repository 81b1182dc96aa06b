// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "app/write.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "console/memory_stream.h"

namespace gcdlcm {
namespace {

// The rows sit at the edges of the digit loop: 0 must still give one digit, 10 must keep its last
// zero, and the lowest 64-bit value has a magnitude, 2^63, that only the unsigned arithmetic can
// hold.
TEST(WriteNumber, WritesPlainDecimal) {
  const struct {
    std::int64_t value;
    const char* text;
  } rows[] = {
      {0, "0"},
      {7, "7"},
      {-7, "-7"},
      {10, "10"},
      {36, "36"},
      {-2147483648LL, "-2147483648"},
      {2147483648LL, "2147483648"},
      {4611686011984936962LL, "4611686011984936962"},
      {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
      {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
  };
  for (const auto& row : rows) {
    memory_sink sink;
    auto out = std::make_unique<output_stream>();
    attach(*out, sink);
    write_number(*out, row.value);
    // The stream holds bytes in a buffer, so they are flushed before the sink is compared.
    flush(*out);
    EXPECT_EQ(sink.bytes, row.text) << "value " << row.value;
  }
}

// The blanks at both ends and the newline must come through unchanged, and the empty piece between
// them must leave no trace.
TEST(WriteText, AddsNothing) {
  memory_sink sink;
  auto out = std::make_unique<output_stream>();
  attach(*out, sink);
  write_text(*out, " ravotelina: ");
  write_text(*out, "");
  write_text(*out, "       \n");
  flush(*out);
  EXPECT_EQ(sink.bytes, " ravotelina:        \n");
}

}  // namespace
}  // namespace gcdlcm
