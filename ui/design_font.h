// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

class QFont;
class QWidget;

// The layouts are drawn for "MS Sans Serif", 8 points. Where that face is missing, the form
// gets the desktop's sans-serif face at the same size instead. Either way the face is then
// condensed just enough that every caption and initial text fits its control at the
// layout's pixel sizes.
void ApplyDesignFont(QWidget *form);

// Gives the form `font`, condensed as far as its captions need (the desktop's face instead
// when condensing does not help).
void FitFontToCaptions(QWidget *form, QFont font);
