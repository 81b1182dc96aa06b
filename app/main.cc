// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "app/dialogue.h"
#include "console/stream.h"
#include "console/system.h"

namespace {

// The streams' buffers live outside the stack frame of main.
gcdlcm::input_stream standard_input;
gcdlcm::output_stream standard_output;
gcdlcm::output_stream standard_error;

}  // namespace

int main() {
  gcdlcm::open_standard_streams(standard_input, standard_output,
                                standard_error);
  const int status =
      gcdlcm::run_dialogue(standard_input, standard_output, standard_error);
  // A window that closes as the program exits would take the error line
  // with it before anyone could read it.
  if (status != gcdlcm::exit_success &&
      gcdlcm::window_closes_with_the_program()) {
    gcdlcm::wait_for_entry(standard_input);
  }
  return status;
}
