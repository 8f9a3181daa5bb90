// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

class QFont;
class QWidget;

namespace dravik {

// The layouts are drawn for "MS Sans Serif", 8 points; where that face is missing, or is a
// bitmap face with no strike near that size on this screen, the desktop's face at the same
// size. A form takes it before its controls are built (so no control ever looks up a missing
// face), then fits it with FitFontToCaptions.
QFont DesignFont();

// Gives the form `font` and fits each caption and initial text to its control at the
// layout's pixel sizes on its own: a caption that does not fit takes the widest narrower
// width of the face at which it does, or, for a one-line label, free room beside it. A face
// too tall for the one-line labels is made smaller first; the desktop's face is used instead
// when some caption does not fit at any width (a face that does not condense).
void FitFontToCaptions(QWidget *form, QFont font);

} // namespace dravik
