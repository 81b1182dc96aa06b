// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "tests/e2e/screen.h"

#include <vterm.h>

#include <stdexcept>

namespace gcdlcm::e2e {

// Turns terminal output into rows of text that tests can compare. Bytes given to feed change
// libvterm's cell grid, and rows reads that grid back without changing it, so it can be called
// between feeds. The free functions build or compare row lists in the same form, with empty rows
// at the end dropped.
screen::screen()
    : terminal_(vterm_new(height, width)),
      cells_(terminal_ == nullptr ? nullptr : vterm_obtain_screen(terminal_)) {
  if (cells_ == nullptr) {
    throw std::runtime_error("libvterm could not make a terminal");
  }
  vterm_set_utf8(terminal_, 1);
  vterm_screen_reset(cells_, 1);
}

screen::~screen() { vterm_free(terminal_); }

void screen::feed(const std::string& bytes) {
  vterm_input_write(terminal_, bytes.data(), bytes.size());
}

std::vector<std::string> screen::rows() const {
  std::vector<std::string> shown_rows;
  for (int row = 0; row < height; ++row) {
    std::string text;
    // Gaps become spaces at once, but this length moves only at a written cell: "a", a gap, "b",
    // then blanks gives "a b".
    std::size_t written = 0;  // Length up to the last written cell.
    for (int column = 0; column < width; ++column) {
      VTermScreenCell cell{};
      vterm_screen_get_cell(cells_, VTermPos{row, column}, &cell);
      const std::uint32_t character = cell.chars[0];
      if (character == 0) {
        text += ' ';
        continue;
      }
      // The dialogue is plain ASCII; anything else shows as a question mark.
      text += character < 0x80 ? static_cast<char>(character) : '?';
      written = text.size();
    }
    text.resize(written);
    shown_rows.push_back(text);
  }
  while (!shown_rows.empty() && shown_rows.back().empty()) {
    shown_rows.pop_back();
  }
  return shown_rows;
}

std::vector<std::string> rows_of(const std::string& text) {
  // Starts with one row so that back() is valid before any line feed; "a\n\n" ends as just "a",
  // and empty text as no rows.
  std::vector<std::string> rows(1);
  for (const char byte : text) {
    if (byte == '\n') {
      rows.emplace_back();
    } else {
      rows.back() += byte;
    }
  }
  while (!rows.empty() && rows.back().empty()) {
    rows.pop_back();
  }
  return rows;
}

std::vector<std::string> without_trailing_spaces(
    std::vector<std::string> rows) {
  for (std::string& row : rows) {
    // For a row of only spaces the search gives npos, and adding 1 wraps to 0, which empties the
    // row.
    row.erase(row.find_last_not_of(' ') + 1);
  }
  while (!rows.empty() && rows.back().empty()) {
    rows.pop_back();
  }
  return rows;
}

bool could_grow_into(const std::vector<std::string>& rows,
                     const std::vector<std::string>& expected) {
  if (rows.size() > expected.size()) {
    return false;
  }
  for (std::size_t at = 0; at < rows.size(); ++at) {
    const bool last = at + 1 == rows.size();
    // Only the last row may be a prefix, since output has moved past the others: "ab", "c" can
    // become "ab", "cd", but "a", "c" cannot.
    if (last ? expected[at].compare(0, rows[at].size(), rows[at]) != 0
             : rows[at] != expected[at]) {
      return false;
    }
  }
  return true;
}

std::string shown(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) {
    // The bars make spaces at a row's end visible.
    text += "|" + row + "|\n";
  }
  return text;
}

}  // namespace gcdlcm::e2e
