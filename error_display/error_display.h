// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <exception>
#include <utility>

// The application's central error display.

// The box text for an error message: a full stop is added unless the message is empty or
// its last character is "." or below it in code (a space, "!", ",", "-", ")" ...).
QString ErrorBoxText(const QString &message);

// A box text longer than this is shown shortened in the middle, so a huge typed text
// neither stalls the box nor runs it off the screen.
inline constexpr qsizetype kBoxTextLimit = 1000;
QString ShortenForBox(const QString &text);

// Shows a message in the modal error box, captioned with the application's title.
void ShowError(const QString &message);

// Shows the error in flight: the program's own errors with their message, the silent kind
// not at all, anything else as an error with an empty message.
void ShowError(std::exception_ptr error);

// Our event boundary: runs a handler and hands whatever it throws to ShowError, so no error
// unwinds through the toolkit's frames. The state the handler reached stays as it is.
template <class Handler>
void HandleEvent(Handler &&handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        ShowError(std::current_exception());
    }
}
