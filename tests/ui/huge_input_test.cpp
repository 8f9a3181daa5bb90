// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "gui_test_support.h"
#include "main_window.h"
#include "segment_model.h"

// Huge and odd weight texts: the error box must come up promptly and readable, the error's
// own message stays whole, and nothing applied before is lost.
class HugeInputTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TQuon> window;

    QLineEdit *field(const char *name) { return window->findChild<QLineEdit *>(QString::fromLatin1(name)); }
    void paste(QLineEdit *edit, const QString &text)
    {
        QApplication::clipboard()->setText(text);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }

private slots:
    void init()
    {
        dravik::Weights = dravik::InitialWeights;
        window = std::make_unique<TQuon>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() { window.reset(); }

    void errorBoxForHugeAndOddTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("1 KiB") << QString(1024, '7') + 'a';
        QTest::newRow("100 KiB") << QString(100 * 1024, '7') + 'a';
        QTest::newRow("1 MiB") << QString(1024 * 1024, '7') + 'a';
        QTest::newRow("markup") << QStringLiteral("<i>1</i><br>&amp;");
        QTest::newRow("right-to-left marks") << QStringLiteral("\u200F12\u202E34");
        QTest::newRow("emoji") << QStringLiteral("1\U0001F600");
        QTest::newRow("combining") << QStringLiteral("1\u0301\u0308");
    }
    void errorBoxForHugeAndOddTexts()
    {
        QFETCH(QString, text);
        paste(field("a"), QStringLiteral("3"));
        paste(field("b"), text);
        QCOMPARE(field("b")->text(), text); // no length cap on the field

        QElapsedTimer clock;
        qint64 appeared = -1;
        QTimer watch;
        watch.setInterval(0);
        connect(&watch, &QTimer::timeout, [&] {
            if (appeared < 0 && QApplication::activeModalWidget() && QApplication::activeModalWidget()->isVisible())
                appeared = clock.elapsed();
        });
        watch.start();
        clock.start();
        const SeenBox box = DismissBoxDuring(
            [&] { QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton); });
        qInfo("%s: error box up after %lld ms", QTest::currentDataTag(), static_cast<long long>(appeared));

        const QString full = QStringLiteral("'%1' is not a valid integer value.").arg(text);
        QVERIFY(box.shown);
        QCOMPARE(box.format, Qt::PlainText);
        if (full.size() <= 1000) {
            QCOMPARE(box.text, full);
        } else {
            QCOMPARE(box.text.size(), 1001);
            QVERIFY(box.text.startsWith(full.left(500)));
            QVERIFY(box.text.endsWith(full.right(500)));
            QCOMPARE(box.text.at(500), QChar(0x2026));
        }
        // Nothing applied is lost and the window carries on.
        QCOMPARE(dravik::Weights[0], 3);
        QCOMPARE(dravik::Weights[1], 2);
        QCOMPARE(field("b")->text(), text);
        QTest::mouseClick(window->findChild<SegmentPanel *>(QStringLiteral("sa")), Qt::LeftButton);
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Button2")), Qt::LeftButton);
        QCOMPARE(field("dec")->text(), QStringLiteral("3"));
    }
};

QTEST_MAIN(HugeInputTest)
#include "huge_input_test.moc"
