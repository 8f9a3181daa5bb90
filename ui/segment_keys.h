// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>

#include "core/segment_model.h"

class QKeyEvent;

namespace dravik {

// The segment of an Alt key press whose key is not a Latin letter (a Russian-only keyboard
// layout): the key at the place of A … H on the keyboard, read from the key's scan code. A
// Latin layout's Alt+A … Alt+H are the window's shortcuts and never reach here.
std::optional<Segment> SegmentOfAltKey(const QKeyEvent &key);

// Alt with a key that types a character and is no shortcut: Windows inserts nothing for it,
// and neither do the window's fields. AltGr (Ctrl+Alt on Windows) still types.
bool IsAltTyping(const QKeyEvent &key);

} // namespace dravik
