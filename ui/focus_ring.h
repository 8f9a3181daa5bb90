// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace dravik {

// Keeps the focus of the form's push buttons and fields easy to see in any colour scheme: a
// focused one is ringed in the palette's highlight, brought towards the text colour where it
// stands out less than 3:1 against the window or the control's inside. A menu bar that has
// the keyboard rings its highlighted title the same way. On a dark window, a field without the
// focus gets a boundary that stands out 3:1, which styles leave all but invisible there.
void KeepFocusVisible(QWidget *form);

} // namespace dravik
