// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "console/memory_stream.h"

#include <algorithm>
#include <cstring>

namespace gcdlcm {
namespace {

// Backs the console streams with memory. Attaching stores a callback and a borrowed pointer in the
// stream, whose refills and flushes then call back here, so sources and sinks must outlive that
// use. Their counters record the calls for tests to inspect.
std::ptrdiff_t read_memory(void* context, char* buffer, std::size_t capacity) {
  auto& source = *static_cast<memory_source*>(context);
  if (source.observed != nullptr) {
    source.observed_at_read.push_back(source.observed->bytes);
  }
  if (source.ended) {
    ++source.reads_after_end;
  }
  const bool end_ahead = source.ends_reported < source.ends_before.size();
  if (end_ahead && source.ends_before[source.ends_reported] == source.offset) {
    ++source.ends_reported;
    source.ended = true;
    return 0;
  }
  const std::size_t left = source.bytes.size() - source.offset;
  if (left == 0) {
    source.ended = true;
    return source.error_at_end ? -1 : 0;
  }
  std::size_t count = std::min({left, capacity, source.chunk});
  // Stops exactly on the next reported end, which the equality test above would otherwise miss:
  // six bytes with an end before offset 3 read as 3, 0, 3.
  if (end_ahead) {
    count = std::min(count,
                     source.ends_before[source.ends_reported] - source.offset);
  }
  std::memcpy(buffer, source.bytes.data() + source.offset, count);
  source.offset += count;
  return static_cast<std::ptrdiff_t>(count);
}

bool write_memory(void* context, const char* bytes, std::size_t size) {
  auto& sink = *static_cast<memory_sink*>(context);
  ++sink.writes;
  // The inner minimum keeps this from wrapping when the capacity is set below what is already
  // held.
  const std::size_t room =
      sink.capacity - std::min(sink.capacity, sink.bytes.size());
  // A write that does not fit still leaves its first part: with room for 2, four bytes store 2 and
  // fail.
  sink.bytes.append(bytes, std::min(size, room));
  return size <= room;
}

}  // namespace

void attach(input_stream& in, memory_source& source) {
  in.read = read_memory;
  in.context = &source;
}

void attach(output_stream& out, memory_sink& sink) {
  out.write = write_memory;
  out.context = &sink;
}

memory_streams::memory_streams(std::string_view input, std::size_t chunk) {
  source.bytes = input;
  source.chunk = chunk;
  // Points into this same object, as the attached contexts do, so it must not move.
  source.observed = &out_sink;
  attach(*in, source);
  attach(*out, out_sink);
  attach(*err, err_sink);
  in->tied = out.get();
  err->flush_after_write = true;
}

std::string read_rest(input_stream& in) {
  std::string rest;
  // Peeking applies the stream's filtering, so dropped carriage returns are absent from the
  // result.
  for (int byte = peek_byte(in); byte != end_of_input; byte = peek_byte(in)) {
    rest.push_back(static_cast<char>(byte));
    consume_byte(in);
  }
  return rest;
}

}  // namespace gcdlcm
