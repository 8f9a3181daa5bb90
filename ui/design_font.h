// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <optional>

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

// The narrowest a caption is condensed to, in percent of the face's width, and the step
// between the widths tried.
inline constexpr int kNarrowestStretch = 50;
inline constexpr int kStretchStep = 5;

// The widest width below 100 % (in steps of kStretchStep, no narrower than kNarrowestStretch)
// at which `fits` holds, searched from `first`: down to the first that fits, then up while a
// wider one still does. Nothing when none fits.
std::optional<int> WidestFittingStretch(int first, const std::function<bool(int)> &fits);

} // namespace dravik
