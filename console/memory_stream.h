// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#ifndef GCDLCM_CONSOLE_MEMORY_STREAM_H_
#define GCDLCM_CONSOLE_MEMORY_STREAM_H_

#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/stream.h"

namespace gcdlcm {

struct memory_sink;

/// Input bytes held in memory, for tests. Each read hands out at most `chunk`
/// bytes, as a pipe or a console may.
struct memory_source {
  std::string_view bytes;
  std::size_t chunk = std::numeric_limits<std::size_t>::max();
  /// Makes the read after the last byte report an error, not the end.
  bool error_at_end = false;
  /// Offsets, in order, before which one read reports the end, handing out
  /// nothing, and later reads go on with the bytes: a Windows console does
  /// that for a Ctrl-Z at the start of a line.
  std::vector<std::size_t> ends_before;
  /// How many of `ends_before` have been reported.
  std::size_t ends_reported = 0;
  /// When set, what this sink had received is recorded at every read.
  const memory_sink* observed = nullptr;
  std::vector<std::string> observed_at_read;
  std::size_t offset = 0;
  /// Reads made after a read had reported the end or an error: at a
  /// terminal, each of them would wait for typing that should not be needed.
  std::size_t reads_after_end = 0;
  bool ended = false;
};

/// Output bytes collected in memory, for tests. Writes fail once `capacity`
/// bytes have been taken, as on a full disk.
struct memory_sink {
  std::string bytes;
  std::size_t capacity = std::numeric_limits<std::size_t>::max();
  std::size_t writes = 0;
};

/// Makes `source` the source of `in`.
void attach(input_stream& in, memory_source& source);

/// Makes `sink` the sink of `out`.
void attach(output_stream& out, memory_sink& sink);

/// The three standard streams on memory, set up as the program's own are
/// during its dialogue: `in` reads `source` and is tied to `out` (as
/// run_dialogue ties them), `out` writes to `out_sink`, and `err` writes to
/// `err_sink` and is flushed after every write (as open_standard_streams sets
/// up standard error). The streams' buffers are on the heap.
struct memory_streams {
  /// Sets up streams that read `input`, handed out `chunk` bytes a read.
  explicit memory_streams(
      std::string_view input,
      std::size_t chunk = std::numeric_limits<std::size_t>::max());
  memory_streams(const memory_streams&) = delete;
  memory_streams& operator=(const memory_streams&) = delete;
  memory_streams(memory_streams&&) = delete;
  memory_streams& operator=(memory_streams&&) = delete;
  ~memory_streams() = default;

  memory_source source;
  memory_sink out_sink;
  memory_sink err_sink;
  std::unique_ptr<input_stream> in = std::make_unique<input_stream>();
  std::unique_ptr<output_stream> out = std::make_unique<output_stream>();
  std::unique_ptr<output_stream> err = std::make_unique<output_stream>();
};

/// Returns the bytes that `in` has not delivered yet, consuming them all.
std::string read_rest(input_stream& in);

}  // namespace gcdlcm

#endif  // GCDLCM_CONSOLE_MEMORY_STREAM_H_
