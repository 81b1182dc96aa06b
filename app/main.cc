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
  return gcdlcm::run_dialogue(standard_input, standard_output, standard_error);
}
