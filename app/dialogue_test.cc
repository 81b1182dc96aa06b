// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "app/dialogue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "console/memory_stream.h"

namespace gcdlcm {
namespace {

const std::string prompt_a = "input a \n";
const std::string prompt_b = "input b \n";
const std::string results =
    " ravotelina: 6       \n"
    " sulodarexa: 36        \n";

// A small fixture: the dialogue run on memory streams.
class Dialogue : public testing::Test {
 protected:
  int run(const std::string& input) {
    source.bytes = input;
    source.observed = &out_sink;
    attach(*in, source);
    attach(*out, out_sink);
    attach(*err, err_sink);
    return run_dialogue(*in, *out, *err);
  }

  memory_source source;
  memory_sink out_sink;
  memory_sink err_sink;
  std::unique_ptr<input_stream> in = std::make_unique<input_stream>();
  std::unique_ptr<output_stream> out = std::make_unique<output_stream>();
  std::unique_ptr<output_stream> err = std::make_unique<output_stream>();
};

// Each entry arrives in a read of its own, as typed lines do: every read must
// find the prompt before it already written out.
TEST_F(Dialogue, ShowsEachPromptAndTheResultsBeforeWaiting) {
  source.chunk = 3;
  EXPECT_EQ(run("12\n18\nx\n"), exit_success);
  const std::vector<std::string> expected = {prompt_a, prompt_a + prompt_b,
                                             prompt_a + prompt_b + results};
  EXPECT_EQ(source.observed_at_read, expected);
  EXPECT_EQ(out_sink.bytes, prompt_a + prompt_b + results);
  EXPECT_EQ(err_sink.bytes, "");
}

// Output cut off at any byte, as on a full disk, is reported, and the program
// then stops without waiting for more input.
TEST_F(Dialogue, ReportsOutputCutOffAtAnyByte) {
  const std::string full = prompt_a + prompt_b + results;
  for (std::size_t capacity = 0; capacity < full.size(); ++capacity) {
    SCOPED_TRACE("capacity " + std::to_string(capacity));
    in = std::make_unique<input_stream>();
    out = std::make_unique<output_stream>();
    err = std::make_unique<output_stream>();
    source = memory_source{};
    source.chunk = 3;
    out_sink = memory_sink{};
    out_sink.capacity = capacity;
    err_sink = memory_sink{};
    out->flush_after_write = capacity % 2 == 0;  // as a console and as a file

    EXPECT_EQ(run("12\n18\nx\n"), exit_failure);
    EXPECT_EQ(err_sink.bytes, "error: cannot write to standard output\n");
    EXPECT_EQ(out_sink.bytes, full.substr(0, capacity));
    EXPECT_LE(source.offset, 9U) << "no read after the closing pause";
  }
}

TEST_F(Dialogue, ReportsAnUnreadableInput) {
  source.error_at_end = true;
  EXPECT_EQ(run("12\n"), exit_failure);
  EXPECT_EQ(out_sink.bytes, prompt_a + prompt_b);
  EXPECT_EQ(err_sink.bytes, "error: cannot read standard input\n");
}

}  // namespace
}  // namespace gcdlcm
