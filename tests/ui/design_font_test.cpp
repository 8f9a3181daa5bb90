// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include <QFontDatabase>
#include <QtTest>

#include <memory>

#include "gui_test_support.h"
#include "ui/about_box.h"
#include "ui/design_font.h"
#include "ui/main_window.h"

// Whatever face a form gets, every caption fits its control as drawn: faces wider and
// narrower than the layout's, proportional and fixed.
class DesignFontTest : public QObject {
    Q_OBJECT

private slots:
    void everyCaptionFits_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pointSize");
        const QStringList families = QFontDatabase::families();
        for (const char *family : {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono"}) {
            if (!families.contains(QString::fromLatin1(family)))
                continue;
            for (int size : {8, 10})
                QTest::addRow("%s %d pt", family, size) << QString::fromLatin1(family) << size;
        }
        QVERIFY2(QTest::currentTestFunction() && families.contains(QStringLiteral("DejaVu Sans")),
                 "the DejaVu fonts (fonts-dejavu-core) are missing");
    }
    void everyCaptionFits()
    {
        QFETCH(QString, family);
        QFETCH(int, pointSize);
        const QFont font(family, pointSize);
        TQuon window;
        dravik::FitFontToCaptions(&window, font);
        QCOMPARE(ClippedCaptions(&window), QStringList());
        TAboutBox box;
        dravik::FitFontToCaptions(&box, font);
        QCOMPARE(ClippedCaptions(&box), QStringList());
    }

    void theFormsAsBuiltFit()
    {
        TQuon window;
        QCOMPARE(ClippedCaptions(&window), QStringList());
        TAboutBox box;
        box.show(); // the box settles its font when it first appears
        QCOMPARE(ClippedCaptions(&box), QStringList());
    }
};

QTEST_MAIN(DesignFontTest)
#include "design_font_test.moc"
