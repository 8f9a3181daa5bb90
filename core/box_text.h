// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

namespace dravik {

// A message as an error box shows it (UTF-8 in and out), with its full stop. What the user
// typed into it is made visible: a control character (a tab, say) as its symbol (␉), since
// drawn as it is it would be a wide blank or nothing at all; every other invisible character
// (IsInvisible: a bidirectional control, a zero-width space, a line separator) as ⟨U+202E⟩,
// since it would reverse, hide or break the rest of the message. A byte that is no UTF-8
// becomes U+FFFD.
std::string BoxText(std::string_view message);

} // namespace dravik
