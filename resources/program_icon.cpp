// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "program_icon.h"

QIcon ApplicationIcon()
{
    // The sizes a window needs; the larger ones are for desktop icon themes. Each image is
    // decoded as it is added, so this is built once.
    static const QIcon icon = [] {
        QIcon built;
        for (int size : {16, 32, 40})
            built.addFile(QStringLiteral(":/icons/dravik-%1.png").arg(size), QSize(size, size));
        return built;
    }();
    return icon;
}
