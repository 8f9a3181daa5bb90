// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include "segcode/writers/text_out.h"

namespace segcode {

// The schema's own version: it grows by one whenever a field changes meaning or goes away.
inline constexpr int kDescriptionVersion = 1;

// Everything segcode knows of itself, from the tables it runs on: commands, options, formats,
// limits, kinds of digit, chips and boards. The help, the completion, the manual's test and
// the page all read this.
void WriteDescriptionJson(TextOut &out);

// The same lists a line each ("option --segments choice 7 14 16"), for the shell's completion.
void WriteDescriptionText(TextOut &out);

} // namespace segcode
