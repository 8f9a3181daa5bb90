// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <exception>
#include <utility>

class QFontMetrics;

namespace dravik {

// The application's central error display.

// The box text for an error message: a full stop is added unless the message is empty or
// its last character is "." or below it in code (a space, "!", ",", "-", ")" ...); control
// characters are shown as their symbols (a tab as U+2409).
QString ErrorBoxText(const QString &message);

// A box text of more characters (grapheme clusters, as the page counts them) than this is first
// cut in the middle, so that a huge typed text does not stall the box's measuring; ElideForBox
// then fits it to the box.
inline constexpr qsizetype kBoxTextLimit = 1000;
QString ShortenForBox(const QString &text);

// The box text as the box can show it whole: unchanged when it wraps at `width` pixels into
// at most kBoxMaxLines lines with no word wider than `widest` (the box grows up to that for
// one long word, as far as the screen allows); otherwise one line of `widest` pixels
// shortened in the middle with "…": as much of its end as fits in two thirds of it (a quoted
// text's last characters and the explanation after it), then as much of its start as fits.
inline constexpr int kBoxMaxLines = 6;
QString ElideForBox(const QString &text, const QFontMetrics &metrics, int width, int widest);
inline QString ElideForBox(const QString &text, const QFontMetrics &metrics, int width)
{
    return ElideForBox(text, metrics, width, width);
}

// The box's widths on a screen `across` pixels wide: its text wraps at `width`, past half the
// screen (at most 500 pixels), and the box grows for a long word up to `widest`, the whole of
// a small screen (at most 1000 pixels on a large one); the icon and margins take their share
// of both.
struct BoxWidths {
    int width;
    int widest;
};
BoxWidths ErrorBoxWidths(int across);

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

} // namespace dravik
