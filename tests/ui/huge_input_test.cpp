// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "core/segment_model.h"
#include "error_display/error_display.h"
#include "gui_test_support.h"
#include "ui/main_window.h"

// Huge and odd weight texts: the error box must come up promptly and readable, the error's
// own message stays whole, and nothing applied before is lost.
class HugeInputTest : public QObject {
    Q_OBJECT

private:
    // Built anew for each data row by init() and destroyed by cleanup(). The constructor of Forms
    // also resets the program-wide weights and code, so no row sees what another applied. window
    // is a borrowed pointer into it.
    std::unique_ptr<Forms> forms;
    TQuon *window = nullptr;

    QLineEdit *field(const char *name) { return window->findChild<QLineEdit *>(QString::fromLatin1(name)); }
    // Goes through the clipboard, so that a million characters arrive as one insertion and not as
    // a million key events. Ctrl+A comes first so that the paste replaces what the field held.
    void paste(QLineEdit *edit, const QString &text)
    {
        QApplication::clipboard()->setText(text);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }

private slots:
    void initTestCase() { QuietOffscreenPlatformNotes(); }
    void init()
    {
        forms = std::make_unique<Forms>();
        window = forms->window.get();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window, kWindowSystemWait));
    }
    void cleanup() { forms.reset(); }

    void errorBoxForHugeAndOddTexts_data()
    {
        QTest::addColumn<QString>("text");
        // The closing letter makes the text an invalid number whatever the length of the digits
        // before it.
        QTest::newRow("1 KiB") << QString(1024, '7') + 'a';
        QTest::newRow("100 KiB") << QString(100 * 1024, '7') + 'a';
        QTest::newRow("1 MiB") << QString(1024 * 1024, '7') + 'a';
        QTest::newRow("markup") << QStringLiteral("<i>1</i><br>&amp;");
        QTest::newRow("right-to-left marks") << QStringLiteral("\u200F12\u202E34");
        // One character stored as two UTF-16 units; a text cut between them would leave half a
        // character, which the surrogate loop in the test looks for.
        QTest::newRow("emoji") << QStringLiteral("1\U0001F600");
        QTest::newRow("combining") << QStringLiteral("1\u0301\u0308");
        QString emoji;
        for (int i = 0; i < 3000; ++i)
            emoji += QStringLiteral("\U0001F600");
        QTest::newRow("3000 emoji") << emoji;
        // 40,001 characters with a space after each digit, so that the text can wrap at nearly any
        // point, unlike the unbroken runs of digits.
        QTest::newRow("many short words") << QStringLiteral("1 ").repeated(20000) + 'z';
    }
    void errorBoxForHugeAndOddTexts()
    {
        QFETCH(QString, text);
        // The weights are applied in order, so the valid 3 in a is taken before the bad text in b
        // stops the rest.
        paste(field("a"), QStringLiteral("3"));
        paste(field("b"), text);
        QCOMPARE(field("b")->text(), text); // no length cap on the field

        QElapsedTimer clock;
        // Stays -1 until a pass of the event loop finds a visible modal widget; later passes keep
        // that first time.
        qint64 appeared = -1;
        QTimer watch;
        watch.setInterval(0);
        connect(&watch, &QTimer::timeout, [&] {
            if (appeared < 0 && QApplication::activeModalWidget() && QApplication::activeModalWidget()->isVisible())
                appeared = clock.elapsed();
        });
        // Started before the click, which does not return until the box is closed: the timer fires
        // inside the box's own event loop.
        watch.start();
        clock.start();
        const SeenBox box = DismissBoxDuring(
            [&] { QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton); });
        qInfo("%s: error box up after %lld ms", QTest::currentDataTag(), static_cast<long long>(appeared));

        const QString full = dravik::ErrorBoxText(QStringLiteral("'%1' is not a valid integer value.").arg(text));
        QVERIFY(box.shown);
        QCOMPARE(box.format, Qt::PlainText);
        // Every character of the box text is visible: shown whole, or its start, "…", the
        // typed text's last characters and the explanation.
        QVERIFY(box.textFitsAsDrawn);
        // A shortened text must still hold both ends of what was typed. For the 1 KiB row its tail
        // is "7a' is not a valid integer value."
        if (box.text != full) {
            QVERIFY2(box.text.startsWith(full.left(2)), qPrintable(box.text));
            QCOMPARE(box.text.count(QChar(0x2026)), 1);
            QVERIFY2(box.text.endsWith(text.right(2) + QStringLiteral("' is not a valid integer value.")),
                     qPrintable(box.text));
        }
        for (qsizetype i = 0; i < box.text.size(); ++i) {
            const QChar ch = box.text.at(i);
            QVERIFY2(!ch.isLowSurrogate() || (i > 0 && box.text.at(i - 1).isHighSurrogate()), "a lone low surrogate");
            QVERIFY2(!ch.isHighSurrogate() || (i + 1 < box.text.size() && box.text.at(i + 1).isLowSurrogate()),
                     "a lone high surrogate");
        }
        // Nothing applied is lost and the window carries on.
        QCOMPARE(dravik::Weights[0], 3);
        // b was refused, so it keeps its initial weight.
        QCOMPARE(dravik::Weights[1], 2);
        QCOMPARE(field("b")->text(), text);
        QTest::mouseClick(window->findChild<dravik::SegmentPanel *>(QStringLiteral("sa")), Qt::LeftButton);
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Button2")), Qt::LeftButton);
        // Only segment a is lit, so the code is its newly applied weight, 3.
        QCOMPARE(field("dec")->text(), QStringLiteral("3"));
    }
};

QTEST_MAIN(HugeInputTest)
#include "huge_input_test.moc"
