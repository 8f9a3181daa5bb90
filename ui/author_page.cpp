// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "ui/author_page.h"

#include <QDesktopServices>
#include <QUrl>

namespace dravik {

void OpenAuthorPage(const QString &address)
{
    if (!address.isEmpty())
        QDesktopServices::openUrl(QUrl(address));
}

} // namespace dravik
