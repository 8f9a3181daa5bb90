// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

// The layouts are drawn for "MS Sans Serif", 8 points. Where that face is missing, the form
// gets the desktop's sans-serif face at the same size instead, condensed just enough that
// every caption and initial text still fits its control at the layout's pixel sizes.
void ApplyDesignFont(QWidget *form);
