// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

class QLineEdit;

namespace dravik {

// Makes a one-line field keep only the first line of text pasted or dropped into it, as the
// one-line edit controls of Windows do: "128\n" copied from a terminal becomes "128", not a
// text with an invisible line break that no weight reads. The text around it stays.
void KeepFirstPastedLine(QLineEdit *edit);

} // namespace dravik
