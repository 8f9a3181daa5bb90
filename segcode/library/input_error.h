// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace segcode {

// Bad input of any kind (the command line, a weight, a code, a glyph file): one line on
// standard error, nothing on standard output, exit status 2.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text from the user as a message shows it, in single quotes: control characters and bytes
// that are not UTF-8 as \xNN, C1 controls and format characters (U+202E would reverse the
// rest of the message) as \u0085 and \u202E, and a text of more than 64 characters
// shortened in the middle with "…", keeping its first and last 30.
std::string Quote(std::string_view text);

} // namespace segcode
