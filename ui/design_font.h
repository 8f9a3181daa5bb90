// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

class QFont;
class QWidget;

namespace dravik {

// The layouts are drawn for "MS Sans Serif", 8 points; where that face is missing, the
// desktop's sans-serif face at the same size. A form takes it before its controls are built
// (so no control ever looks up the missing face), then fits it with FitFontToCaptions.
QFont DesignFont();

// Gives the form `font`, condensed just enough that every caption and initial text fits its
// control at the layout's pixel sizes (the desktop's face instead when condensing does not
// help, a smaller size when the face is too tall for the one-line labels).
void FitFontToCaptions(QWidget *form, QFont font);

} // namespace dravik
