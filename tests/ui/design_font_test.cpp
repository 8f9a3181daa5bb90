// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRawFont>
#include <QTextLayout>
#include <QToolTip>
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
        // The DejaVu faces where they are (Linux), the faces Windows has where they are not.
        const QStringList families = QFontDatabase::families();
        int rows = 0;
        for (const char *family : {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono", "Tahoma", "Courier New"}) {
            if (!families.contains(QString::fromLatin1(family)))
                continue;
            for (int size : {8, 10})
                QTest::addRow("%s %d pt", family, size) << QString::fromLatin1(family) << size;
            ++rows;
        }
        QVERIFY2(rows > 0, "none of the faces tried is installed (on Linux: fonts-dejavu-core)");
    }
    void everyCaptionFits()
    {
        QFETCH(QString, family);
        QFETCH(int, pointSize);
        const QFont font(family, pointSize);
        TQuon window;
        dravik::FitFontToCaptions(&window, font);
        QCOMPARE(ClippedCaptions(&window), QStringList());
        QCOMPARE(NarrowerThanNeeded(&window).join(","), QString());
        TAboutBox box;
        dravik::FitFontToCaptions(&box, font);
        QCOMPARE(ClippedCaptions(&box), QStringList());
        QCOMPARE(NarrowerThanNeeded(&box).join(","), QString());
    }

    // A caption condensed to fit takes the widest width at which it fits, not merely one that
    // fits: labels with no room beside them, over a range of widths, so that the first width
    // the search tries falls sometimes below the widest and sometimes not.
    void condensedToTheWidestWidthThatFits_data() { everyCaptionFits_data(); }
    void condensedToTheWidestWidthThatFits()
    {
        QFETCH(QString, family);
        QFETCH(int, pointSize);
        const QFont font(family, pointSize);
        const int natural = QFontMetrics(font).horizontalAdvance(QStringLiteral("Использовать"));
        for (int width = natural * 6 / 10; width < natural; width += 2) {
            QWidget form;
            form.resize(width, 40);
            auto *label = new QLabel(QStringLiteral("Использовать"), &form);
            label->setObjectName(QStringLiteral("width %1").arg(width));
            label->setGeometry(0, 0, width, 40);
            dravik::FitFontToCaptions(&form, font);
            QCOMPARE(ClippedCaptions(&form), QStringList());
            QCOMPARE(NarrowerThanNeeded(&form).join(","), QString());
        }
    }

    // The search for the widest width that fits, whatever the first guess: a guess far below
    // the widest climbs all the way back up, one above it comes down.
    void widestFittingStretch_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("fitsUpTo"); // widths up to this fit
        QTest::addColumn<int>("widest");   // -1: none fits
        QTest::newRow("guess right") << 80 << 80 << 80;
        QTest::newRow("guess one step low") << 75 << 80 << 80;
        QTest::newRow("guess three steps low") << 65 << 80 << 80;
        QTest::newRow("guess two steps high") << 90 << 80 << 80;
        QTest::newRow("up to just below full width") << 60 << 100 << 95;
        QTest::newRow("only the narrowest") << 95 << 50 << 50;
        QTest::newRow("none") << 95 << 45 << -1;
    }
    void widestFittingStretch()
    {
        QFETCH(int, first);
        QFETCH(int, fitsUpTo);
        QFETCH(int, widest);
        const std::optional<int> found =
            dravik::WidestFittingStretch(first, [fitsUpTo](int stretch) { return stretch <= fitsUpTo; });
        QCOMPARE(found.value_or(-1), widest);
    }

    // Run with the design face installed (a bitmap face with 13, 16 and 20 pixel strikes):
    // at a scale where it has a strike of the size both forms show it, every caption fitted
    // in it; at a scale where it has none, the desktop's face stands in.
    void designFaceWhereItCanBeDrawn()
    {
        const QString expected = qEnvironmentVariable("DRAVIK_EXPECT_FACE");
        if (expected.isEmpty())
            QSKIP("needs the design face: run by the design_font_bitmap_face tests");
        QVERIFY2(QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif")), "the design face (fonts-wine) is missing");
        Forms forms;
        forms.box->show(); // the box settles its font when it first appears
        for (QWidget *form : std::initializer_list<QWidget *>{forms.window.get(), forms.box.get()}) {
            QCOMPARE(ClippedCaptions(form), QStringList());
            for (const QWidget *control : form->findChildren<QWidget *>()) {
                control->ensurePolished(); // a popup menu settles its font when it first opens
                const QString family = QFontInfo(control->font()).family();
                QVERIFY2(expected == QLatin1String("desktop") ? !family.startsWith(QLatin1String("MS Sans Serif"))
                                                              : family.startsWith(expected),
                         qPrintable(control->objectName() + QLatin1String(": ") + family));
            }
        }
        // The error box and the tooltips, windows of their own, are in the forms' face too.
        const auto inExpectedFace = [&expected](const QString &family) {
            return expected == QLatin1String("desktop") ? !family.startsWith(QLatin1String("MS Sans Serif"))
                                                        : family.startsWith(expected);
        };
        const QString tips = QFontInfo(QToolTip::font()).family();
        QVERIFY2(inExpectedFace(tips), qPrintable(QLatin1String("tooltips: ") + tips));
        QVERIFY(forms.ShowActive());
        auto *weight = forms.window->findChild<QLineEdit *>(QStringLiteral("a"));
        TypeInto(weight, QStringLiteral("1x"));
        const SeenBox seen = DismissBoxDuring([&] {
            QTest::mouseClick(forms.window->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
        });
        QVERIFY(seen.shown);
        QVERIFY2(inExpectedFace(seen.family), qPrintable(QLatin1String("error box: ") + seen.family));
        // A wrapped note names a command in quotes: the name stays on one line, as the menu has it.
        for (const QLabel *label : forms.box->findChildren<QLabel *>()) {
            if (!label->wordWrap())
                continue;
            QTextLayout layout(label->text(), label->font());
            QTextOption option;
            option.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(label->width());
                const QString shown = label->text().mid(line.textStart(), line.textLength());
                for (const auto &[open, close] : {std::pair{u'«', u'»'}, {u'“', u'”'}})
                    QVERIFY2(shown.count(open) == shown.count(close), qPrintable(label->objectName() + ": " + shown));
            }
            layout.endLayout();
        }
    }

    // A caption with a character the design face lacks would be drawn in a mix of faces:
    // the whole form takes the desktop's face instead.
    void aFaceLackingACharacterGivesWay()
    {
        if (qEnvironmentVariable("DRAVIK_EXPECT_FACE") != QLatin1String("MS Sans Serif"))
            QSKIP("needs the design face where it can be drawn: run by design_font_bitmap_face_scale_1_test");
        QWidget form;
        form.resize(300, 100);
        auto *label = new QLabel(QStringLiteral("Сегмент 中"), &form);
        label->setGeometry(8, 8, 200, 20);
        const QFont design = dravik::DesignFont();
        QVERIFY(QRawFont::fromFont(design).supportsCharacter(U'С'));
        QVERIFY(!QRawFont::fromFont(design).supportsCharacter(U'中'));
        dravik::FitFontToCaptions(&form, design);
        QVERIFY2(!QFontInfo(label->font()).family().startsWith(QLatin1String("MS Sans Serif")),
                 qPrintable(QFontInfo(label->font()).family()));
        label->setText(QStringLiteral("Сегмент"));
        dravik::FitFontToCaptions(&form, design);
        QVERIFY(QFontInfo(label->font()).family().startsWith(QLatin1String("MS Sans Serif")));
    }

    // A face that draws a caption's letters but whose alphabets do not include them (a Western
    // bitmap face given Russian captions on Windows draws other letters in their place): the
    // form takes the desktop's face. The same face keeps a caption in an alphabet it has.
    void aFaceWithTheLettersButNotTheAlphabetGivesWay()
    {
        const QString family = qEnvironmentVariable("DRAVIK_PARTIAL_FACE");
        if (family.isEmpty())
            QSKIP("needs the partial face: run by design_font_partial_face_test");
        const QFont partial(family, 8);
        QVERIFY2(QFontInfo(partial).family() == family, qPrintable(QFontInfo(partial).family()));
        QVERIFY(QRawFont::fromFont(partial).supportsCharacter(U'С'));
        QVERIFY(!QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic));
        for (const auto &[caption, kept] : {std::pair{"Сегмент", false}, {"Segment", true}}) {
            QWidget form;
            form.resize(300, 100);
            auto *label = new QLabel(QString::fromUtf8(caption), &form);
            label->setGeometry(8, 8, 200, 20);
            dravik::FitFontToCaptions(&form, partial);
            QVERIFY2((QFontInfo(label->font()).family() == family) == kept,
                     qPrintable(QString::fromUtf8(caption) + ": " + QFontInfo(label->font()).family()));
        }
    }

    // The menus open as separate windows, which the form's font does not reach.
    void popupMenusTakeTheMenuBarsFont()
    {
        Forms forms;
        const QFont bar = forms.window->menuBar()->font();
        auto *edit = forms.window->findChild<QLineEdit *>(QStringLiteral("a"));
        const std::unique_ptr<QMenu> context(edit->createStandardContextMenu());
        for (QMenu *menu : {forms.window->findChild<QMenu *>(QStringLiteral("N1")), context.get()}) {
            menu->ensurePolished(); // as when it opens
            QCOMPARE(QFontInfo(menu->font()).family(), QFontInfo(bar).family());
            QCOMPARE(menu->font().pointSizeF(), bar.pointSizeF());
            QCOMPARE(menu->font().stretch(), bar.stretch());
        }
    }

    // Where the design face is absent, every control is drawn in the face the toolkit draws the
    // desktop's font in, whatever the font configuration makes of the desktop font's name.
    void theDesktopsFaceStandsInAsTheToolkitDrawsIt()
    {
        if (dravik::DesignFont().family().startsWith(QLatin1String("MS Sans Serif")))
            QSKIP("the design face is drawn here");
        const QString drawn = QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family();
        if (const QString expected = qEnvironmentVariable("DRAVIK_EXPECT_DESKTOP_FACE"); !expected.isEmpty())
            QCOMPARE(drawn, expected);
        Forms forms;
        forms.box->show(); // the box settles its font when it first appears
        for (QWidget *form : std::initializer_list<QWidget *>{forms.window.get(), forms.box.get()})
            for (const QWidget *control : form->findChildren<QWidget *>()) {
                control->ensurePolished(); // a popup menu settles its font when it first opens
                QVERIFY2(QFontInfo(control->font()).family() == drawn,
                         qPrintable(control->objectName() + QLatin1String(": ") + QFontInfo(control->font()).family()));
            }
        QCOMPARE(QFontInfo(QToolTip::font()).family(), drawn);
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
