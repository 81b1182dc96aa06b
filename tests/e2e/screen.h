// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#ifndef GCDLCM_TESTS_E2E_SCREEN_H_
#define GCDLCM_TESTS_E2E_SCREEN_H_

#include <string>
#include <vector>

// What a person sees on a terminal: everything the terminal received, drawn
// by a terminal emulator (libvterm), read back as rows of text.

struct VTerm;
struct VTermScreen;

namespace gcdlcm::e2e {

class screen {
 public:
  static constexpr int height = 24;
  static constexpr int width = 80;

  screen();
  ~screen();
  screen(const screen&) = delete;
  screen& operator=(const screen&) = delete;

  /// Draws `bytes` as the terminal receives them.
  void feed(const std::string& bytes);

  /// Returns the rows down to the last one that shows anything. A written
  /// space counts as shown; a cell that was erased or never written does not,
  /// so a row ends at its last written cell.
  std::vector<std::string> rows() const;

 private:
  VTerm* terminal_;
  VTermScreen* cells_;
};

/// Returns the rows a terminal shows for `text` written to it from the top
/// left corner, with "\n" starting a new row: the rows of a screen on which
/// every byte is written and nothing is erased.
std::vector<std::string> rows_of(const std::string& text);

/// Returns `rows` without the spaces at the end of each one: what a console
/// that draws trailing spaces as erased cells shows.
std::vector<std::string> without_trailing_spaces(std::vector<std::string> rows);

/// Returns whether a screen that shows `rows` can still come to show
/// `expected` when what it receives only goes on: nothing is erased or drawn
/// again, as on a terminal that the program and the echo write to.
bool could_grow_into(const std::vector<std::string>& rows,
                     const std::vector<std::string>& expected);

/// Returns `rows` as one text, a row a line, for failure messages.
std::string shown(const std::vector<std::string>& rows);

}  // namespace gcdlcm::e2e

#endif  // GCDLCM_TESTS_E2E_SCREEN_H_
