// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "console/write.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "console/memory_stream.h"

namespace gcdlcm {
namespace {

// Writes numbers and text to in-memory streams and compares the bytes that reach the sink. A flush
// comes before each comparison, as the stream may hold bytes back until then. The lowest value
// needs the most room: its sign and 19 digits fill all 20 bytes of decimal_text.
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
    memory_streams streams("");
    write_number(*streams.out, row.value);
    flush(*streams.out);
    EXPECT_EQ(streams.out_sink.bytes, row.text) << "value " << row.value;
  }
}

TEST(WriteText, AddsNothing) {
  memory_streams streams("");
  // The space that ends this text and the seven that begin the last one meet as eight.
  write_text(*streams.out, " ravotelina: ");
  write_text(*streams.out, "");
  write_text(*streams.out, "       \n");
  flush(*streams.out);
  EXPECT_EQ(streams.out_sink.bytes, " ravotelina:        \n");
}

}  // namespace
}  // namespace gcdlcm
