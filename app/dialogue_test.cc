// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "app/dialogue.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "console/memory_stream.h"
#include "tests/expected/dialogue.h"

namespace gcdlcm {
namespace {

using expected::prompt_a;
using expected::prompt_b;
const std::string& whole_prompts = expected::prompts;
const std::string whole_dialogue = expected::dialogue("6", "36");

// The chunk of a source that hands out all its input in one read.
constexpr std::size_t whole = std::numeric_limits<std::size_t>::max();

// A small fixture: the dialogue run on memory streams, which stand in for the
// program's standard streams.
class Dialogue : public testing::Test {
 protected:
  // Sets up new streams that read `input`, `chunk` bytes a read. The input is
  // left untied: run_dialogue ties it to the output itself.
  memory_streams& open(const std::string& input, std::size_t chunk = whole) {
    kept_input = input;
    opened = std::make_unique<memory_streams>(kept_input, chunk);
    opened->in->tied = nullptr;
    return *opened;
  }

  int run() { return run_dialogue(*opened->in, *opened->out, *opened->err); }

  std::string kept_input;
  std::unique_ptr<memory_streams> opened;
};

// Each entry arrives in a read of its own, as typed lines do: every read must
// find the prompt before it already written out.
TEST_F(Dialogue, ShowsEachPromptAndTheResultsBeforeWaiting) {
  const memory_streams& streams = open("12\n18\nx\n", 3);
  EXPECT_EQ(run(), exit_success);
  const std::vector<std::string> shown_at_reads = {
      prompt_a, prompt_a + prompt_b, whole_dialogue};
  EXPECT_EQ(streams.source.observed_at_read, shown_at_reads) << expected::where;
  EXPECT_EQ(streams.out_sink.bytes, whole_dialogue) << expected::where;
  EXPECT_EQ(streams.err_sink.bytes, "");
}

// Output cut off at any byte, as on a full disk, is reported, and the program
// then stops without waiting for more input: each entry arrives in a read of
// its own, and an entry is read only once its prompt has gone out whole.
TEST_F(Dialogue, ReportsOutputCutOffAtAnyByte) {
  for (std::size_t capacity = 0; capacity < whole_dialogue.size(); ++capacity) {
    SCOPED_TRACE("capacity " + std::to_string(capacity));
    memory_streams& streams = open("12\n18\nx\nmore\n", 3);
    streams.out_sink.capacity = capacity;
    // As at a console and as to a file.
    streams.out->flush_after_write = capacity % 2 == 0;

    EXPECT_EQ(run(), exit_failure);
    EXPECT_EQ(streams.err_sink.bytes, expected::cannot_write)
        << expected::where;
    EXPECT_EQ(streams.out_sink.bytes, whole_dialogue.substr(0, capacity))
        << expected::where;
    // The results never go out whole here, so the closing pause reads nothing.
    const std::size_t entries_read = capacity < prompt_a.size()        ? 0
                                     : capacity < whole_prompts.size() ? 1
                                                                       : 2;
    EXPECT_EQ(streams.source.offset, 3 * entries_read)
        << "the source was read after a write had failed";
  }
}

// Each error line goes out whole, in one write.
TEST_F(Dialogue, ReportsEachFailureInOneLineAndOneWrite) {
  const struct {
    const char* input;
    bool error_at_end;
    std::string out;
    std::string err;
  } rows[] = {
      {"abc", false, prompt_a, expected::not_a_number('a')},
      {" \n", false, prompt_a, expected::input_ended('a')},
      {"-2147483649", false, prompt_a, expected::out_of_range('a')},
      {"5 -", false, prompt_a + prompt_b, expected::not_a_number('b')},
      {"5", false, prompt_a + prompt_b, expected::input_ended('b')},
      {"5 0x100000000", false, prompt_a + prompt_b,
       expected::out_of_range('b')},
      {"12\n", true, prompt_a + prompt_b, expected::cannot_read},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.input);
    memory_streams& streams = open(row.input);
    streams.source.error_at_end = row.error_at_end;
    EXPECT_EQ(run(), exit_failure);
    EXPECT_EQ(streams.out_sink.bytes, row.out) << expected::where;
    EXPECT_EQ(streams.err_sink.bytes, row.err) << expected::where;
    EXPECT_EQ(streams.err_sink.writes, 1U);
  }
}

// A Ctrl-Z ends the input for good: what a console delivers after it, in a
// later read, is never taken.
TEST_F(Dialogue, TakesNothingAfterControlZFromLaterReads) {
  const memory_streams& streams = open(
      "12\x1a"
      "18\n",
      1);
  EXPECT_EQ(run(), exit_failure);
  EXPECT_EQ(streams.out_sink.bytes, prompt_a + prompt_b) << expected::where;
  EXPECT_EQ(streams.err_sink.bytes, expected::input_ended('b'))
      << expected::where;
  EXPECT_EQ(streams.source.offset, 3U) << "nothing was read after the Ctrl-Z";
}

// The closing pause ends the run with success whatever ends it: a number, a
// word, a bad number, the end of the input or an error reading it. (An error
// right after the digits of b is an error reading b.)
TEST_F(Dialogue, EndsWithSuccessWhateverEndsThePause) {
  const struct {
    const char* input;
    bool error_at_end;
  } rows[] = {
      {"12 18 5", false},
      {"12 18 word", false},
      {"12 18 -", false},
      {"12 18 99999999999", false},
      {"12 18", false},
      {"12 18\n\n \n", false},
      {"12 18\x1a"
       "5",
       false},
      {"12 18 ", true},
      {"12 18\n\n", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message()
                 << row.input << (row.error_at_end ? ", then an error" : ""));
    for (const std::size_t chunk : {whole, std::size_t{1}}) {
      memory_streams& streams = open(row.input, chunk);
      streams.source.error_at_end = row.error_at_end;
      EXPECT_EQ(run(), exit_success);
      EXPECT_EQ(streams.out_sink.bytes, whole_dialogue) << expected::where;
      EXPECT_EQ(streams.err_sink.bytes, "");
      EXPECT_EQ(streams.source.reads_after_end, 0U);
    }
  }
}

}  // namespace
}  // namespace gcdlcm
