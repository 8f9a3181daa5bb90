// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "about_box.h"
#include "design_font.h"
#include "gui_test_support.h"
#include "main_window.h"

// Whatever face a form gets, every caption fits its control as drawn: faces wider and
// narrower than the layout's, proportional and fixed.
class DesignFontTest : public QObject {
    Q_OBJECT

private:
    // The captions that do not fit, named; empty when all fit.
    static QStringList Clipped(const QWidget *form)
    {
        QStringList clipped;
        const auto check = [&](const QWidget *w, const QString &text, int room) {
            if (w->fontMetrics().horizontalAdvance(text) > room)
                clipped << w->objectName();
        };
        for (const QLabel *label : form->findChildren<QLabel *>()) {
            if (label->text().isEmpty())
                continue;
            const QRect needed = label->fontMetrics().boundingRect(
                QRect(QPoint(), label->size()), label->wordWrap() ? Qt::TextWordWrap : 0, label->text());
            if (needed.width() > label->width() || needed.height() > label->height())
                clipped << label->objectName();
        }
        for (const QPushButton *button : form->findChildren<QPushButton *>())
            check(button, button->text(), button->width() - 8);
        for (const QLineEdit *edit : form->findChildren<QLineEdit *>())
            check(edit, edit->text(), edit->width() - 8);
        for (const QGroupBox *group : form->findChildren<QGroupBox *>())
            check(group, group->title(), group->width() - 16);
        return clipped;
    }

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
        FitFontToCaptions(&window, font);
        QCOMPARE(Clipped(&window), QStringList());
        TAboutBox box;
        FitFontToCaptions(&box, font);
        QCOMPARE(Clipped(&box), QStringList());
    }

    void theFormsAsBuiltFit()
    {
        TQuon window;
        QCOMPARE(Clipped(&window), QStringList());
        TAboutBox box;
        box.show(); // the box settles its font when it first appears
        QCOMPARE(Clipped(&box), QStringList());
    }
};

QTEST_MAIN(DesignFontTest)
#include "design_font_test.moc"
