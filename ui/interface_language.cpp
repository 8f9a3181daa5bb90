// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "ui/interface_language.h"

#include <QCoreApplication>
#include <QTranslator>

namespace dravik {

namespace {

// The toolkit's own texts are English; in the Russian interface they are Russian too.
QLocale::Language Russian()
{
    // Installing a translator does not pass its ownership to Qt, so the application object, which
    // must already exist, is its parent.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral(":/i18n/qtbase_ru.qm")))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
    return QLocale::Russian;
}

} // namespace

QLocale::Language InstallInterfaceLanguage()
{
    for (const QString &name : QLocale::system().uiLanguages()) {
        const QLocale language(name);
        // Russian ends the search before any load, so a language further down the list cannot win.
        if (language.language() == QLocale::Russian)
            return Russian();
        auto *translator = new QTranslator(QCoreApplication::instance());
        // Less specific names are tried too: for de_AT, dravik_de_AT.qm and then dravik_de.qm.
        if (translator->load(language, QStringLiteral("dravik"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
            QCoreApplication::installTranslator(translator);
            return language.language();
        }
        delete translator;
    }
    // Also reached when the system lists no languages.
    return Russian();
}

} // namespace dravik
