// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#ifndef GCDLCM_CONSOLE_BYTE_VECTOR_H_
#define GCDLCM_CONSOLE_BYTE_VECTOR_H_

#include <cstddef>
#include <cstdint>
#include <cstring>

// Sixteen bytes of input tested at once, for the bulk scans of blank space
// and digits. They are held in a GCC/Clang vector of machine words: a
// processor with vector registers works on all sixteen at once, any other on
// a word at a time. The vector is wrapped in a struct, which every ABI passes
// alike, with vector registers or without.
//
// A test marks each byte that ends a run by setting its high bit. No byte
// with its high bit set continues any run, so the scan marks those itself,
// and a test need only be exact where no byte has it: there no sum or
// difference crosses from one byte into the next, whatever the byte order of
// the machine. (Elsewhere a carry may change the marks of the bytes after
// such a byte, but the block holds a marked byte all the same.)

namespace gcdlcm {

/// One lane of a byte_vector: a machine word of bytes.
using byte_lane = std::uintptr_t;

/// Sixteen bytes, in memory order.
struct byte_vector {
  using lanes_type __attribute__((vector_size(16))) = byte_lane;
  lanes_type lanes;
};

/// How many bytes a bulk scan tests at a time: four vectors, so that the
/// loop's branch is taken once for all of them.
constexpr std::ptrdiff_t scan_block = 4 * sizeof(byte_vector);

/// A lane with `byte` in each of its bytes.
constexpr byte_lane each_byte(unsigned char byte) {
  return ~byte_lane{0} / 0xFF * byte;
}

/// Returns the sixteen bytes from `bytes` on.
inline byte_vector load_bytes(const char* bytes) {
  // Word by word: a compiler joins the words into one load where the
  // processor loads a vector from any address, and elsewhere, as on riscv64,
  // reads each word in place, byte by byte if need be, where a copy of the
  // whole vector would call memcpy.
  byte_vector vector{};
  for (std::size_t lane = 0; lane < sizeof vector.lanes / sizeof(byte_lane);
       ++lane) {
    byte_lane word = 0;
    std::memcpy(&word, bytes + lane * sizeof word, sizeof word);
    vector.lanes[lane] = word;
  }
  return vector;
}

/// Returns the marks of either `a` or `b`.
inline byte_vector operator|(byte_vector a, byte_vector b) {
  return {a.lanes | b.lanes};
}

/// Returns the marks that `a` and `b` share.
inline byte_vector operator&(byte_vector a, byte_vector b) {
  return {a.lanes & b.lanes};
}

/// Marks each byte of `bytes` outside `first` to `last` (both below 0x80).
inline byte_vector outside_range(byte_vector bytes, unsigned char first,
                                 unsigned char last) {
  // The high bit of the difference is set below `first`, that of the sum
  // above `last`.
  const byte_vector::lanes_type below =
      each_byte(static_cast<unsigned char>(0x7F + first)) - bytes.lanes;
  const byte_vector::lanes_type above =
      bytes.lanes + each_byte(static_cast<unsigned char>(0x7F - last));
  return {below | above};
}

/// Marks each byte of `bytes` other than `value` (below 0x80).
inline byte_vector other_than(byte_vector bytes, unsigned char value) {
  // The high bit of the sum is set where the bytes differ.
  return {(bytes.lanes ^ each_byte(value)) + each_byte(0x7F)};
}

/// Returns true when `marks`, a result of the tests above, marks a byte.
inline bool marks_a_byte(byte_vector marks) {
  byte_lane any = 0;
  for (std::size_t lane = 0; lane < sizeof marks.lanes / sizeof any; ++lane) {
    any |= marks.lanes[lane];
  }
  return (any & each_byte(0x80)) != 0;
}

/// Returns `bytes` with the marks of `ends`, a test as above, and with each
/// byte that has its high bit set marked.
template <typename Ends>
byte_vector ends_of_run(byte_vector bytes, Ends ends) {
  return ends(bytes) | bytes;
}

/// Returns the start of the first block of scan_block bytes from `cursor` on
/// that holds a byte with its high bit set or one that `ends` marks, or, when
/// no whole block before `end` does, the start of the partial block at the
/// end. `ends` takes a byte_vector and marks the bytes below 0x80 that end
/// the run, as the tests above do. Reads nothing at or after `end`.
template <typename Ends>
const char* skip_unmarked_blocks(const char* cursor, const char* const end,
                                 Ends ends) {
  constexpr std::ptrdiff_t vector_size = sizeof(byte_vector);
  while (end - cursor >= scan_block) {
    const byte_vector marks =
        ends_of_run(load_bytes(cursor), ends) |
        ends_of_run(load_bytes(cursor + vector_size), ends) |
        ends_of_run(load_bytes(cursor + 2 * vector_size), ends) |
        ends_of_run(load_bytes(cursor + 3 * vector_size), ends);
    if (marks_a_byte(marks)) {
      break;
    }
    cursor += scan_block;
  }
  return cursor;
}

}  // namespace gcdlcm

#endif  // GCDLCM_CONSOLE_BYTE_VECTOR_H_
