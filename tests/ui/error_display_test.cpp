// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include <QtTest>

#include <stdexcept>

#include "app/application_title.h"
#include "core/errors.h"
#include "error_display/error_display.h"
#include "gui_test_support.h"

// Tests how an error becomes a message box, from the exception down to the text as drawn. Some
// tests pass values straight to the text, title and width functions. Others raise a real box
// through ShowError or HandleEvent inside DismissBoxDuring and inspect the SeenBox it returns. A
// slot ending in _data fills the table from which Qt Test runs the slot of the same name, once per
// row. The application name set in initTestCase is shared state: the box title is compared with it
// later. The declaration here lets std::exception_ptr be the type of a table column.
Q_DECLARE_METATYPE(std::exception_ptr)

class ErrorDisplayTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the name is in place by the time
    // showsEachKindOfError expects it as the box title.
    void initTestCase()
    {
        QApplication::setApplicationName(QStringLiteral("Program"));
        QuietOffscreenPlatformNotes();
    }

    // The last character decides whether a full stop is added. In these rows the endings left bare
    // (space, ! ' ) , - and the full stop itself) lie between U+0020 and U+002F, while letters,
    // digits, ? : ] and an emoji get one. The rule is therefore not "any punctuation ends the
    // sentence": "what?" becomes "what?.".
    void fullStopRule_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("latin letter") << "bad"
                                      << "bad.";
        QTest::newRow("cyrillic letter") << "ошибка"
                                         << "ошибка.";
        QTest::newRow("digit") << "code 7"
                               << "code 7.";
        QTest::newRow("question mark") << "what?"
                                       << "what?.";
        QTest::newRow("colon") << "value:"
                               << "value:.";
        QTest::newRow("bracket") << "[x]"
                                 << "[x].";
        // In UTF-16 this message ends in a low surrogate, half of a character; it must still count
        // as an ending that takes the full stop.
        QTest::newRow("emoji beyond the BMP") << "ok \U0001F600"
                                              << "ok \U0001F600.";
        QTest::newRow("full stop") << "done."
                                   << "done.";
        QTest::newRow("space") << "trailing "
                               << "trailing ";
        QTest::newRow("exclamation") << "stop!"
                                     << "stop!";
        QTest::newRow("comma") << "a,"
                               << "a,";
        QTest::newRow("hyphen") << "a-"
                                << "a-";
        QTest::newRow("parenthesis") << "(a)"
                                     << "(a)";
        QTest::newRow("apostrophe") << "'12a'"
                                    << "'12a'";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("pasted tab shown as its symbol") << "'1\t2' is not a valid integer value"
                                                        << "'1\u24092' is not a valid integer value.";
        // The control character sits before the closing apostrophe, so the apostrophe is what
        // decides, and no full stop follows.
        QTest::newRow("control at the end keeps the rule") << "'1\x1f'"
                                                           << "'1\u241f'";
        QTest::newRow("delete shown as its symbol") << "'1\x7f"
                                                       "2'"
                                                    << "'1\u24212'";
        // The override character is replaced by its code point in angle brackets, so the text
        // after it keeps its reading order on screen.
        QTest::newRow("bidirectional override named")
            << QString::fromUtf8("'5\u202E.x'") << QString::fromUtf8("'5\u27E8U+202E\u27E9.x'");
    }
    void fullStopRule()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(dravik::ErrorBoxText(message), shown);
    }

    // The title is the file name without its directories, cut at the first dot, with the letters
    // after the first put in lower case. The first letter keeps its case: "DrAvIk" gives "Dravik",
    // but "dravik" stays "dravik". A name starting with a dot has nothing before the cut, so its
    // title is empty.
    void applicationTitle_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("upper case with extension") << "C:/apps/PROGRAM.EXE"
                                                   << "Program";
        QTest::newRow("cut at the first dot") << "/usr/bin/my.tool.exe"
                                              << "my";
        QTest::newRow("installed name") << "/usr/bin/dravik"
                                        << "dravik";
        QTest::newRow("mixed case") << "/opt/DrAvIk"
                                    << "Dravik";
        QTest::newRow("cyrillic") << "/opt/ПРОГРАММА.bin"
                                  << "Программа";
        QTest::newRow("starts with a dot") << "/opt/.hidden"
                                           << "";
    }
    void applicationTitle()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(dravik::ApplicationTitle(path), title);
    }

    // Errors of the program's own types show their message. Anything else that was thrown, even an
    // int, still raises a box, but with empty text, so "internal" never reaches the user. EAbort
    // raises no box at all.
    void showsEachKindOfError_data()
    {
        QTest::addColumn<std::exception_ptr>("error");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("text");
        QTest::newRow("conversion error")
            << std::make_exception_ptr(dravik::EConvertError("'' is not a valid integer value")) << true
            << "'' is not a valid integer value.";
        QTest::newRow("empty message") << std::make_exception_ptr(dravik::Exception("")) << true << "";
        QTest::newRow("foreign error shown empty")
            << std::make_exception_ptr(std::runtime_error("internal")) << true << "";
        QTest::newRow("not even an exception") << std::make_exception_ptr(42) << true << "";
        QTest::newRow("silent abort") << std::make_exception_ptr(dravik::EAbort()) << false << "";
    }
    void showsEachKindOfError()
    {
        QFETCH(std::exception_ptr, error);
        QFETCH(bool, shown);
        QFETCH(QString, text);
        const SeenBox box = DismissBoxDuring([&] { dravik::ShowError(error); });
        QCOMPARE(box.shown, shown);
        // With no box seen there is nothing further to compare, so the silent row ends here.
        if (!shown)
            return;
        QCOMPARE(box.text, text);
        QCOMPARE(box.title, QStringLiteral("Program"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QVERIFY(box.okOnly);
        // Messages can quote what the user typed; as plain text, markup in them is displayed
        // literally instead of being rendered.
        QCOMPARE(box.format, Qt::PlainText);
    }

    // The limit is 1000 characters. Above it, the first 500 and the last 500 are kept with one
    // ellipsis between them: in "one over", 1001 characters come in and only the x is replaced.
    void longTextsAreShortenedInTheMiddle_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString a500(500, 'a'), b500(500, 'b');
        QTest::newRow("at the limit") << a500 + b500 << a500 + b500;
        QTest::newRow("one over") << a500 + "x" + b500 << a500 + QChar(0x2026) + b500;
        // Characters as a reader counts them, as the page does: an emoji is one, two UTF-16 units.
        const QString emoji = QStringLiteral("\U0001F600");
        // These 600 characters take 1200 UTF-16 units, so a count by units would wrongly cut them.
        QTest::newRow("600 emoji are not cut") << emoji.repeated(600) << emoji.repeated(600);
        // The 499 letters and the emoji make up the first 500 characters, though they take 501
        // units. Of the 600 letters b, the last 500 stay.
        QTest::newRow("an emoji is one character at the cut")
            << QString(499, 'a') + emoji + QString(600, 'b')
            << QString(499, 'a') + emoji + QChar(0x2026) + QString(500, 'b');
        // A letter and its combining accent are one character, kept or cut together.
        const QString accent = QStringLiteral("e\u0301");
        const QString accented = QString(400, 'a') + accent.repeated(700) + "z";
        // The text has 400 + 700 + 1 = 1101 characters. The head is 400 letters and 100 accented
        // ones, the tail 499 accented ones and the z, so 101 accented letters drop out.
        QTest::newRow("no accent without its letter")
            << accented << QString(400, 'a') + accent.repeated(100) + QChar(0x2026) + accent.repeated(499) + "z";
    }
    void longTextsAreShortenedInTheMiddle()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(dravik::ShortenForBox(text), shown);
    }

    // A long typed word widens the box as far as the screen allows before anything is cut: a
    // 640-pixel screen (1280 at scale 2) gives a 26-character weight its whole width.
    void longWordUsesTheScreensRoom()
    {
        const QString message = QStringLiteral("'01234567890123456789012345' is not a valid integer value.");
        const QFontMetrics metrics(QApplication::font());
        // This gives 200 pixels to wrap at and 520 at the widest; 120 pixels of the screen are set
        // aside from each.
        const int room = 640 / 2 - 120, widest = 640 - 120;
        // Precondition: if the quoted word fitted in the normal room, the next check would pass
        // without the wider one being used.
        QVERIFY(metrics.horizontalAdvance(QStringLiteral("'01234567890123456789012345'")) > room);
        QCOMPARE(dravik::ElideForBox(message, metrics, room, widest), message);
        // Past even that, one line of the widest room, both ends of the typed text kept.
        const QString huge = "'" + QStringLiteral("0123456789").repeated(20) + "' is not a valid integer value.";
        const QString shown = dravik::ElideForBox(huge, metrics, room, widest);
        QVERIFY(shown.startsWith(QStringLiteral("'0123")) && shown.contains(QChar(0x2026)));
        QVERIFY(shown.endsWith(QStringLiteral("789' is not a valid integer value.")));
        QVERIFY(metrics.horizontalAdvance(shown) <= widest);
        // Wider than 200 pixels yet within 520 shows that the cut was made for the widest room and
        // not for the wrap width.
        QVERIFY(metrics.horizontalAdvance(shown) > room);
    }

    // The box's room on the screens users have: half the screen to wrap at (500 pixels at
    // most), the whole of a small screen for one long word, less on a large one.
    void boxWidthsFollowTheScreen_data()
    {
        QTest::addColumn<int>("across");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("widest");
        QTest::newRow("800") << 800 << 280 << 680;
        QTest::newRow("1024") << 1024 << 380 << 904;
        QTest::newRow("1280") << 1280 << 380 << 680;
        QTest::newRow("1920") << 1920 << 380 << 880;
    }
    void boxWidthsFollowTheScreen()
    {
        QFETCH(int, across);
        QFETCH(int, width);
        QFETCH(int, widest);
        const dravik::BoxWidths widths = dravik::ErrorBoxWidths(across);
        QCOMPARE(widths.width, width);
        QCOMPARE(widths.widest, widest);
    }

    // The real box on the screen at hand (800, 1024 or 1280 pixels wide, by the scale the
    // suite runs it at): its text is elided by its screen's rule, and the whole box is on it.
    void realBoxTakesItsScreensWidths_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("a word wider than the wrap") << QStringLiteral("0123456789").repeated(5);
        QTest::newRow("a word wider than any screen") << QStringLiteral("0123456789").repeated(40);
        // Seven lines and more at the wrap, but not at the widest: shortened to one line.
        QTest::newRow("many short words") << QStringLiteral("12a ").repeated(100);
    }
    void realBoxTakesItsScreensWidths()
    {
        QFETCH(QString, typed);
        const QString message = "'" + typed + "' is not a valid integer value";
        const int across = QGuiApplication::primaryScreen()->availableGeometry().width();
        const dravik::BoxWidths widths = dravik::ErrorBoxWidths(across);
        // Qt can hold a separate font for a widget class, so the text is measured in the message
        // box's font and not in the general one.
        const QFontMetrics metrics(QApplication::font("QMessageBox"));
        // ShowError gets the message without its full stop, while ElideForBox takes the finished
        // text, so the stop is added here. The rows stay well under 1000 characters, so
        // ShortenForBox would change nothing and the expected text can leave it out.
        const QString expected = dravik::ElideForBox(message + ".", metrics, widths.width, widths.widest);
        const SeenBox box = DismissBoxDuring([&] { dravik::ShowError(message); });
        QCOMPARE(box.text, expected);
        QVERIFY(box.onScreen);
        QVERIFY(box.textFitsAsDrawn);
    }

    // A text too long for the box is cut to one line between whole characters only.
    void elidedTextCutsBetweenWholeCharacters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addRow("emoji") << QStringLiteral("\U0001F600").repeated(400);
        QTest::addRow("letters with combining accents") << QStringLiteral("e\u0301").repeated(400);
        // Each repeat holds three characters of two UTF-16 units each, so a cut at an odd unit
        // would split a surrogate pair or part a letter from its accent.
        QTest::addRow("both") << QStringLiteral("\U0001F600e\u0301o\u0308").repeated(150);
    }
    void elidedTextCutsBetweenWholeCharacters()
    {
        QFETCH(QString, typed);
        const QString message = "'" + typed + "' is not a valid integer value.";
        // The box's font, and one so wide that the explanation alone takes most of the room.
        QFont wide = QApplication::font();
        wide.setPointSize(18);
        for (const QFont &font : {QApplication::font(), wide})
            for (int width : {300, 341, 380}) { // the box gives at most 380
                const QString shown = dravik::ElideForBox(message, QFontMetrics(font), width);
                const qsizetype at = shown.indexOf(QChar(0x2026));
                // Has to come first: the checks below index the text relative to the ellipsis, and
                // a failure here leaves the test before they run.
                QVERIFY2(at >= 0, qPrintable(shown));
                // A high surrogate just before the ellipsis, or a low one just after it, would be
                // half an emoji. An ellipsis at position 0 has nothing before it to check.
                QVERIFY(at == 0 || !shown.at(at - 1).isHighSurrogate());
                QVERIFY(!shown.at(at + 1).isLowSurrogate());
                // A combining mark right after the ellipsis would have lost its letter and would
                // be drawn on the ellipsis.
                QVERIFY(shown.at(at + 1).category() != QChar::Mark_NonSpacing);
                QVERIFY(shown.endsWith(QStringLiteral("' is not a valid integer value.")));
                // Something of the typed text's end shows between the cut and the explanation.
                QVERIFY2(shown.lastIndexOf(QLatin1Char('\'')) > at + 1, qPrintable(shown));
            }
    }

    // HandleEvent stops the exception and shows it, but undoes nothing: the increment made before
    // the throw remains. A count of exactly 1 also shows that the handler was not run again.
    void boundaryKeepsTheStateTheHandlerReached()
    {
        int steps = 0;
        const SeenBox box = DismissBoxDuring([&] {
            dravik::HandleEvent([&] {
                ++steps;
                throw dravik::EConvertError("'x' is not a valid integer value");
                ++steps; // never reached
            });
        });
        QCOMPARE(steps, 1);
        QCOMPARE(box.text, QStringLiteral("'x' is not a valid integer value."));
    }
};

// Supplies main with the application object that fonts and message boxes need. The .moc include
// after it is required because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(ErrorDisplayTest)
#include "error_display_test.moc"
