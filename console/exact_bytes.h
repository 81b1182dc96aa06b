// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#ifndef GCDLCM_CONSOLE_EXACT_BYTES_H_
#define GCDLCM_CONSOLE_EXACT_BYTES_H_

#include <cstring>
#include <memory>
#include <string>

// For the tests of the bulk scans: bytes that end exactly where a scan must
// stop reading.

namespace gcdlcm {

/// The bytes of `text` in an allocation of exactly their size, so that the
/// sanitizers catch a read past the end; or, with `after`, followed in the
/// same allocation by the bytes of `after`, which are not part of them, so
/// that a scan that reads past the end takes them and shows it without a
/// sanitizer.
struct exact_bytes {
  explicit exact_bytes(const std::string& text, const std::string& after = "")
      : size(text.size()),
        bytes(std::make_unique<char[]>(text.size() + after.size())) {
    std::memcpy(bytes.get(), text.data(), text.size());
    std::memcpy(bytes.get() + size, after.data(), after.size());
  }
  [[nodiscard]] const char* begin() const { return bytes.get(); }
  [[nodiscard]] const char* end() const { return bytes.get() + size; }

  std::size_t size;
  std::unique_ptr<char[]> bytes;
};

}  // namespace gcdlcm

#endif  // GCDLCM_CONSOLE_EXACT_BYTES_H_
