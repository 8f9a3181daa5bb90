// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "gui_test_support.h"
#include "ui/about_box.h"
#include "ui/interface_language.h"
#include "ui/main_window.h"

// The interface in the language of the user's locale: run under LANG=C, ru_RU.UTF-8 and
// en_US.UTF-8, naming the language expected in DRAVIK_EXPECT ("ru" or "en").
class InterfaceLanguageTest : public QObject {
    Q_OBJECT

private:
    // Taken from DRAVIK_EXPECT in initTestCase; it picks the column or literal that each test
    // compares with.
    bool english = false;
    // One pair of forms serves the whole run, so what a test hides or types stays for those after
    // it. window and box are borrowed pointers into it.
    std::unique_ptr<Forms> forms;
    TQuon *window = nullptr;
    TAboutBox *box = nullptr;

    // Looks in the main window first, then in the About box, and reads the caption by the kind of
    // control found. An unknown name passes through all the casts as null and gives a text naming
    // it, so the comparison fails with a readable message.
    QString caption(const QString &name)
    {
        QObject *o = window->findChild<QObject *>(name);
        if (!o)
            o = box->findChild<QObject *>(name);
        if (auto *b = qobject_cast<QPushButton *>(o))
            return b->text();
        if (auto *g = qobject_cast<QGroupBox *>(o))
            return g->title();
        if (auto *m = qobject_cast<QMenu *>(o))
            return m->title();
        if (auto *a = qobject_cast<QAction *>(o))
            return a->text();
        if (auto *l = qobject_cast<QLabel *>(o))
            return l->text();
        return QStringLiteral("(no control %1)").arg(name);
    }

private slots:
    void initTestCase()
    {
        const QByteArray expected = qgetenv("DRAVIK_EXPECT");
        QVERIFY2(expected == "ru" || expected == "en", "set DRAVIK_EXPECT to ru or en");
        english = expected == "en";
        // Installed before the forms are built, so that their constructors already run in the
        // chosen language.
        QCOMPARE(dravik::InstallInterfaceLanguage(), english ? QLocale::English : QLocale::Russian);
        forms = std::make_unique<Forms>();
        window = forms->window.get();
        box = forms->box.get();
        window->show();
        // Both forms are shown, so that everyCaptionFits measures controls that have been laid
        // out.
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box, kWindowSystemWait));
    }
    // The forms go while the application object still exists; widgets must not outlive it.
    void cleanupTestCase() { forms.reset(); }

    void captions_data()
    {
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("inEnglish");
        // The row's name is the control's object name, which captions() reads back from the data
        // tag to find the control.
        const auto row = [](const char *name, const QString &ru, const QString &en) {
            QTest::newRow(name) << ru << en;
        };
        row("GroupBox1", "Инструменты", "Tools");
        row("Button1", "Использовать", "Apply");
        row("Button2", "Перевести", "Convert");
        row("Button3", "Очистить", "Clear");
        row("Button4", "Все горят", "All on");
        row("N1", "Файл", "File");
        row("N3", "Закрыть", "Close");
        row("N2", "О авторе", "About the author");
        row("Label1", "HEX", "HEX");
        row("Label2", "BIN", "BIN");
        row("Label3", "DEC", "DEC");
        row("ProductName", "Dravik", "Dravik");
        row("OKButton", "OK", "OK");
        // The comparison is exact, no-break spaces included: an ordinary space in their place
        // fails.
        row("Comments", "Разработчик — Kestrin. Страница автора в сети открывается командой «О\u00A0авторе».",
            "Made by Kestrin. “About\u00A0the\u00A0author” opens the author’s web page.");
    }
    void captions()
    {
        QFETCH(QString, russian);
        QFETCH(QString, inEnglish);
        QCOMPARE(caption(QString::fromLatin1(QTest::currentDataTag())), english ? inEnglish : russian);
    }

    void titlesAndAccessibleNames()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("Dravik by Kestrin"));
        QCOMPARE(box->windowTitle(), QStringLiteral("About"));
        QCOMPARE(window->findChild<QWidget *>("sa")->accessibleName(),
                 english ? QStringLiteral("Segment a") : QStringLiteral("Сегмент a"));
        // Only the word is translated; the letter is the control's own name and stays Latin.
        QCOMPARE(window->findChild<QWidget *>("h")->accessibleName(),
                 english ? QStringLiteral("Weight h") : QStringLiteral("Вес h"));
        QCOMPARE(window->findChild<QWidget *>("hexh")->accessibleName(), QStringLiteral("HEX"));
        QCOMPARE(window->findChild<QWidget *>("sa")->accessibleDescription(), QStringLiteral("Alt+A"));
    }

    void everyCaptionFits()
    {
        // Compared with an empty list, not just tested for emptiness, so that a failure prints the
        // names of the clipped controls.
        QCOMPARE(ClippedCaptions(window), QStringList());
        QCOMPARE(ClippedCaptions(box), QStringList());
    }

    // The toolkit's own texts follow: every command of a field's context menu (its submenu
    // too) and the action a screen reader offers on a segment panel.
    void toolkitTextsInTheInterfaceLanguage()
    {
        auto *field = window->findChild<QLineEdit *>("a");
        // The caller owns the menu this call creates, hence the smart pointer.
        const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
        QStringList texts;
        // A command's text may carry its shortcut after a tab, as in "&Undo", tab, "Ctrl+Z"; only
        // the part before the tab is language.
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                texts << action->text().section(QLatin1Char('\t'), 0, 0);
        QCOMPARE(texts.value(0), english ? QStringLiteral("&Undo") : QCoreApplication::translate("QLineEdit", "&Undo"));
        QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(window->findChild<QWidget *>("sa"));
        QVERIFY(panel && panel->actionInterface());
        texts << panel->actionInterface()->localizedActionName(QAccessibleActionInterface::toggleAction());
        QVERIFY2(texts.size() >= 8, qPrintable(texts.join(QLatin1Char('|')))); // seven commands and the action
        if (english)
            return;
        // One Cyrillic letter is enough, so mnemonic marks and Latin parts do not matter.
        const auto cyrillic = [](const QString &text) {
            return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
        };
        for (const QString &text : texts)
            QVERIFY2(cyrillic(text), qPrintable(text));
    }

    // Scripts and users compare the error text: it is the same in every language.
    void errorTextIsTheSameInEveryLanguage()
    {
        // The About box has been open since initTestCase; it is put away before the main window
        // gets the mouse and keys.
        box->hide();
        TypeInto(window->findChild<QLineEdit *>("a"), QStringLiteral("12a"));
        const SeenBox seen =
            DismissBoxDuring([&] { QTest::mouseClick(window->findChild<QPushButton *>("Button1"), Qt::LeftButton); });
        // The bad text is in a, the first weight applied, so nothing is applied and the next test
        // still has the initial weights.
        QCOMPARE(seen.text, QStringLiteral("'12a' is not a valid integer value."));
    }

    // The window's own errors are in the interface's language.
    void codeErrorsInTheInterfaceLanguage()
    {
        box->hide();
        auto *dec = window->findChild<QLineEdit *>("dec");
        // The initial weights are the single bits 1 to 128. All of them together give 255, so no
        // pattern reaches 256.
        TypeInto(dec, QStringLiteral("256"));
        const SeenBox seen = DismissBoxDuring([&] { QTest::keyClick(dec, Qt::Key_Return); });
        QCOMPARE(seen.text, english ? QStringLiteral("No pattern of segments gives 256 with the current weights.")
                                    : QStringLiteral("Ни один набор сегментов не даёт 256 при текущих весах."));
    }
};

QTEST_MAIN(InterfaceLanguageTest)
#include "interface_language_test.moc"
