// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "ui/interface_language.h"

#include <QCoreApplication>
#include <QTranslator>

namespace dravik {

QLocale::Language InstallInterfaceLanguage()
{
    for (const QString &name : QLocale::system().uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::Russian)
            return QLocale::Russian;
        auto *translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(language, QStringLiteral("dravik"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
            QCoreApplication::installTranslator(translator);
            return language.language();
        }
        delete translator;
    }
    return QLocale::Russian;
}

} // namespace dravik
