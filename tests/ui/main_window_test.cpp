// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include <QAccessible>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QtMath>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qwindowsysteminterface.h>

#include "app/application_title.h"
#include "core/segment_model.h"
#include "gui_test_support.h"
#include "ui/main_window.h"

namespace {
// A lit panel has to match this colour exactly: litSegments compares the centre pixel for
// equality, so a green one step off already reads as unlit and then disagrees with the panel's own
// state.
const QColor kLime(0, 255, 0);

// WCAG 2.1: relative luminance of sRGB colours and the contrast ratio of two of them.
double Contrast(const QColor &a, const QColor &b)
{
    // Each channel is taken from 0 to 1 and made linear before weighting, since the three weights
    // hold only for linear light. They add up to 1, so white has luminance 1 and black 0.
    const auto luminance = [](const QColor &c) {
        const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    // The lighter colour goes on top whichever argument it was, so callers may pass the two in
    // either order. The result runs from 1 for equal colours to (1 + 0.05) / (0 + 0.05) = 21 for
    // white on black.
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// Qt's default light palette and a dark one, as a dark desktop colour scheme sets.
void ColourSchemes()
{
    // Meant to be called from a _data function, as it declares the column before it adds rows. A
    // caller may add further rows with one QPalette each, as focusStandsOut_data does, but no
    // further column without filling it in these rows too.
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("default light") << QApplication::style()->standardPalette();
    // Roles not set below, Highlight among them, are resolved by the widget from the palette it
    // would have had anyway. Window and Button must stay set, because
    // segmentsStandOutFromTheWindow reads both back from this palette as its expected colours.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Button, QColor(0x45, 0x45, 0x48));
    dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Light, QColor(0x70, 0x70, 0x70));
    dark.setColor(QPalette::Dark, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    QTest::newRow("dark") << dark;
}

// The two lists run in parallel: index i names a panel here and its weight field below, so index 1
// is sb and b. The tests also use the index as the offset from the letter A, so the order must
// stay alphabetical.
const QStringList kSegments{"sa", "sb", "sc", "sd", "se", "sf", "sg", "sh"};
const QStringList kWeights{"a", "b", "c", "d", "e", "f", "g", "h"};
} // namespace

// Drives the main window through mouse, key and accessibility events and reads the outcome from
// pixels, field texts and the program-wide Weights and Code. QtTest calls init before and cleanup
// after each test function and each data row, so every run starts from a new window, the initial
// weights and code 0. Tests set segments and weights first, then press a button or key, because
// lit panels and typed weights reach the notation fields only on a conversion.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // Owns both forms for one test run. The pointer below is borrowed from it and is valid from
    // init until cleanup; a test must not keep controls beyond that.
    std::unique_ptr<Forms> forms;
    TQuon *window = nullptr;

    template <class T = QWidget>
    T *child(const QString &name)
    {
        // The search goes through all descendants, so controls inside the group box are found as
        // well, and both the object name and the type T must match. A miss aborts the whole
        // program, not just the running test, which is why callers use the result without a null
        // check.
        T *w = window->findChild<T *>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }
    dravik::SegmentPanel *panel(const QString &name) { return child<dravik::SegmentPanel>(name); }
    void clickButton(const QString &name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
    void type(const QString &field, const QString &text)
    {
        // The text goes in as single key events, so whatever the field does on typing happens here
        // too. The comparison then shows that the field took it unchanged. If it fails, it returns
        // from this helper alone: the test is marked failed but its next statements still run.
        TypeInto(child<QLineEdit>(field), text);
        QCOMPARE(child<QLineEdit>(field)->text(), text);
    }
    QString litSegments()
    {
        // Collects the letters of the lit panels in the order of kSegments, not of the clicks:
        // clicking sh and then sb gives "bh". The centre pixel, the accessible checked state and
        // IsLit must agree for each panel. Otherwise the result is a text such as "inconsistent
        // sb", which equals no expected value and so fails the caller's comparison with the
        // panel's name in the log.
        QString lit;
        for (const QString &name : kSegments) {
            const bool green = PanelColour(panel(name)) == kLime;
            QAccessibleInterface *acc = QAccessible::queryAccessibleInterface(panel(name));
            if (green != acc->state().checked || green != panel(name)->IsLit())
                return QStringLiteral("inconsistent ") + name;
            if (green)
                lit += name.at(1);
        }
        return lit;
    }
    // Whether the menu bar shows its title highlighted: the left edge of the title drawn in
    // another colour than the bar's own.
    bool TitleRinged(QAction *title)
    {
        QMenuBar *bar = child<QMenuBar>("MainMenu1");
        // Grabbing paints the bar afresh, so the image shows its present state without waiting for
        // a repaint. Both samples below lie in the same pixel row; a bar shaded from top to bottom
        // is therefore not mistaken for a highlight.
        const QImage drawn = bar->grab().toImage();
        const QRect r = bar->actionGeometry(title);
        return drawn.pixelColor(r.left(), r.center().y()) != drawn.pixelColor(r.right() + 20, r.center().y());
    }
    QStringList notations()
    {
        // The order is decimal, hexadecimal, binary. Expected lists follow it, and
        // returnInANotationWithoutOnePatternIsAnError pairs the entries with field names by index.
        return {child<QLineEdit>("dec")->text(), child<QLineEdit>("hexh")->text(), child<QLineEdit>("bin")->text()};
    }

private slots:
    void initTestCase()
    {
        // Runs once, before init builds the first window. The name set here is the one
        // badWeightShowsTheErrorAndKeepsEarlierWeights expects as the title of the error box.
        QApplication::setApplicationName(dravik::ApplicationTitle(QCoreApplication::applicationFilePath()));
        dravik::SegmentPanel::InstallAccessibility();
        QuietOffscreenPlatformNotes();
    }
    void init()
    {
        // The new forms are built before the assignment drops the old ones, and the destructor of
        // Forms clears the program-wide pointers that the constructor has just set. cleanup must
        // therefore have emptied this member first, or the new window would run with null
        // pointers.
        forms = std::make_unique<Forms>();
        window = forms->window.get();
        // Key events and QApplication::focusWidget() depend on an active window, so no test body
        // starts before this one has the keyboard. If activation times out, the test fails here
        // and its body is not run.
        QVERIFY(forms->ShowActive());
    }
    void cleanup() { forms.reset(); }

    void windowProperties()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("Dravik by Kestrin"));
        QCOMPARE(window->objectName(), QStringLiteral("Quon"));
        QCOMPARE(window->metaObject()->className(), "TQuon");
        // The size follows from the outermost controls in layout_data: the group box ends at 208 +
        // 177 = 385 across, and both it and segment d (216 + 25) end at 241 down. Moving either
        // means changing this line too.
        QCOMPARE(window->centralWidget()->size(), QSize(385, 241));
        QCOMPARE(window->centralWidget()->y(), window->menuBar()->height());
        QCOMPARE(window->pos(), QPoint(324, 218));
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowMaximizeButtonHint);
        // The size of its controls, neither larger nor smaller.
        QCOMPARE(window->minimumSize(), window->size());
        // With the minimum and the maximum both equal to the current size the window cannot be
        // resized, although its maximize button hint is set.
        QCOMPARE(window->maximumSize(), window->size());
        // pointSize() is -1 for a font sized in pixels, so this also holds the window to a size
        // given in points.
        QCOMPARE(window->font().pointSize(), 8);
    }

    void layout_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        // The row's name is also the object name that layout looks up. Positions are relative to
        // the parent, so those in GroupBox1 count from the group box's corner, and "window" stands
        // for the central widget, below the menu bar. Panels pass an empty text because they have
        // no caption.
        const auto row = [](const char *name, const char *kind, const char *parent, int x, int y, int w, int h,
                            const QString &text) {
            QTest::newRow(name) << QString::fromLatin1(kind) << QString::fromLatin1(parent) << QRect(x, y, w, h)
                                << text;
        };
        // Neighbouring bars overlap at their corners. Segment a covers x 56 to 152 and y 24 to 48,
        // segment f x 40 to 64 and y 32 to 128, so they share 9 by 17 pixels. Tests that read a
        // panel's edge have to look for a part that no neighbour covers.
        row("sa", "dravik::SegmentPanel", "window", 56, 24, 97, 25, {});
        row("sf", "dravik::SegmentPanel", "window", 40, 32, 25, 97, {});
        row("sb", "dravik::SegmentPanel", "window", 136, 32, 25, 97, {});
        row("sg", "dravik::SegmentPanel", "window", 56, 120, 97, 25, {});
        row("se", "dravik::SegmentPanel", "window", 40, 136, 25, 97, {});
        row("sc", "dravik::SegmentPanel", "window", 136, 136, 25, 97, {});
        row("sd", "dravik::SegmentPanel", "window", 56, 216, 97, 25, {});
        // The texts are the start-up weights, from 1 for a to 128 for h. Each is a bit of its own,
        // so no two sets of segments share a code and the codes run from 0 to 255.
        row("e", "QLineEdit", "window", 0, 176, 41, 21, "16");
        row("d", "QLineEdit", "window", 80, 192, 41, 21, "8");
        row("b", "QLineEdit", "window", 160, 64, 41, 21, "2");
        row("f", "QLineEdit", "window", 0, 64, 41, 21, "32");
        row("c", "QLineEdit", "window", 160, 160, 41, 21, "4");
        row("a", "QLineEdit", "window", 80, 0, 41, 21, "1");
        row("g", "QLineEdit", "window", 80, 96, 41, 21, "64");
        row("GroupBox1", "QGroupBox", "window", 208, 0, 177, 241, "Инструменты");
        row("Label1", "QLabel", "GroupBox1", 8, 32, 22, 13, "HEX");
        row("Label2", "QLabel", "GroupBox1", 8, 64, 18, 13, "BIN");
        row("Label3", "QLabel", "GroupBox1", 8, 96, 22, 13, "DEC");
        row("Button1", "QPushButton", "GroupBox1", 8, 122, 85, 56, "Использовать");
        row("hexh", "QLineEdit", "GroupBox1", 50, 32, 121, 21, "0x0000");
        row("bin", "QLineEdit", "GroupBox1", 50, 60, 121, 21, "0b0000000000000000");
        row("dec", "QLineEdit", "GroupBox1", 49, 89, 121, 21, "0");
        row("Button2", "QPushButton", "GroupBox1", 96, 122, 73, 56, "Перевести");
        row("Button3", "QPushButton", "GroupBox1", 8, 185, 75, 44, "Очистить");
        row("Button4", "QPushButton", "GroupBox1", 88, 185, 81, 44, "Все горят");
        row("sh", "dravik::SegmentPanel", "window", 168, 216, 25, 25, {});
        row("h", "QLineEdit", "window", 160, 192, 41, 21, "128");
    }
    void layout()
    {
        QFETCH(QString, kind);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QWidget *w = child(QString::fromLatin1(QTest::currentDataTag()));
        // The class name must match exactly; a control replaced by a subclass with its own
        // meta-object fails here even though the casts below would accept it.
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), kind);
        QCOMPARE(w->parentWidget(), parent == "window" ? window->centralWidget() : child(parent));
        // A label may be wider than its row says when its caption needs the room in the font at
        // hand. Any other control has to stand exactly at its rectangle. The message gives the
        // place it was found at.
        QVERIFY2(AtLayoutPlace(w, geometry), qPrintable(QDebug::toString(w->geometry())));
        // These four classes do not derive from one another, so the order of the casts does not
        // matter. A control that is none of them leaves the text empty, which is what the panel
        // rows expect.
        QString shown;
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            shown = edit->text();
        else if (auto *button = qobject_cast<QPushButton *>(w))
            shown = button->text();
        else if (auto *label = qobject_cast<QLabel *>(w))
            shown = label->text();
        else if (auto *group = qobject_cast<QGroupBox *>(w))
            shown = group->title();
        QCOMPARE(shown, text);
        // Every caption fits its control, as its style lays it out, in the font it ended up with.
        QVERIFY(!ClippedCaptions(w->window()).contains(w->objectName()));
    }

    void menuAndButtons()
    {
        QMenuBar *bar = child<QMenuBar>("MainMenu1");
        QCOMPARE(window->menuBar(), bar);
        const QList<QAction *> top = bar->actions();
        // Two titles and no more: the first opens a menu with a single entry, while the second is
        // a plain action without a menu and acts as soon as it is chosen.
        QCOMPARE(top.size(), 2);
        auto *n1 = child<QMenu>("N1");
        QCOMPARE(top[0], n1->menuAction());
        QCOMPARE(n1->title(), QStringLiteral("Файл"));
        QCOMPARE(n1->actions().size(), 1);
        QCOMPARE(n1->actions()[0]->objectName(), QStringLiteral("N3"));
        QCOMPARE(n1->actions()[0]->text(), QStringLiteral("Закрыть"));
        QCOMPARE(top[1]->objectName(), QStringLiteral("N2"));
        QCOMPARE(top[1]->text(), QStringLiteral("О авторе"));
        QVERIFY(top[1]->menu() == nullptr);
        // An ampersand would give a caption an Alt+letter key of its own. Alt with a letter
        // belongs to the segments in this window, so neither the menu entries nor the buttons may
        // claim one.
        for (QAction *action : {top[0], top[1], n1->actions()[0]})
            QVERIFY(action->shortcut().isEmpty() && !action->text().contains('&'));
        for (QPushButton *button : window->centralWidget()->findChildren<QPushButton *>())
            QVERIFY(!button->isDefault() && !button->autoDefault() && !button->text().contains('&'));
    }

    void accessibleNames()
    {
        // One index addresses the panel, its weight field and its letter: 3 checks sd, d and the
        // key Alt+D. The key text is built from the lower-case weight name, hence toUpper.
        for (int i = 0; i < 8; ++i) {
            // The interface's own language; interface_language_test checks the English ones.
            QCOMPARE(panel(kSegments[i])->accessibleName(), QStringLiteral("Сегмент ") + kWeights[i]);
            QCOMPARE(child(kWeights[i])->accessibleName(), QStringLiteral("Вес ") + kWeights[i]);
            QAccessibleInterface *acc = QAccessible::queryAccessibleInterface(panel(kSegments[i]));
            QCOMPARE(acc->role(), QAccessible::CheckBox);
            QVERIFY(acc->state().checkable);
            // The key a screen reader names is the segment's own: Alt+A for a ... Alt+H for h.
            QCOMPARE(acc->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::toggleAction()),
                     QStringList(QStringLiteral("Alt+") + kWeights[i].toUpper()));
        }
        QCOMPARE(child("hexh")->accessibleName(), QStringLiteral("HEX"));
        QCOMPARE(child("bin")->accessibleName(), QStringLiteral("BIN"));
        QCOMPARE(child("dec")->accessibleName(), QStringLiteral("DEC"));
    }

    void tabOrderCycleSkipsPanels()
    {
        // Fifteen stops, namely eight weight fields, three notation fields and four buttons, with
        // the first repeated at the end to show that the chain closes. The list is the order a
        // user meets, so a new control that takes focus must be entered at its place.
        const QStringList expected{"e",    "d",   "b",   "f",       "c",       "a",       "g", "Button1",
                                   "hexh", "bin", "dec", "Button2", "Button3", "Button4", "h", "e"};
        child("e")->setFocus(Qt::OtherFocusReason);
        QStringList seen{QApplication::focusWidget()->objectName()};
        // Starts at 1 because the first entry was focused directly. Every Tab goes to whichever
        // control has the focus by then, so one wrong step shows in the list at the place where it
        // happened.
        for (int i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(seen, expected);
        for (const QString &name : kSegments)
            QCOMPARE(panel(name)->focusPolicy(), Qt::NoFocus);
    }

    void initialState()
    {
        QCOMPARE(litSegments(), QString());
        // An unlit panel has the face of a button in the window's palette, not a fixed grey, and
        // therefore follows the colour scheme.
        QCOMPARE(PanelColour(panel("sa")), window->palette().color(QPalette::Button));
        QCOMPARE(notations(), QStringList({"0", "0x0000", "0b0000000000000000"}));
    }

    void clickingAPanelTogglesItAndNothingElse()
    {
        // Two panels are lit and one is switched off again, which shows that a click toggles and
        // that the others keep their state. The notation fields stay at zero to the end because
        // nothing has been converted.
        QTest::mouseClick(panel("sb"), Qt::LeftButton);
        QTest::mouseClick(panel("sh"), Qt::LeftButton);
        QCOMPARE(litSegments(), QStringLiteral("bh"));
        QTest::mouseClick(panel("sb"), Qt::LeftButton);
        QCOMPARE(litSegments(), QStringLiteral("h"));
        QTest::mouseClick(panel("sa"), Qt::RightButton); // only the left button clicks
        QCOMPARE(litSegments(), QStringLiteral("h"));
        QCOMPARE(notations(), QStringList({"0", "0x0000", "0b0000000000000000"}));
    }

    void convertClearAndAllLit()
    {
        // Segment b has weight 2 and c weight 4, so the conversion gives 6, or 110 in binary.
        // Clearing darkens the panels but leaves this result in the fields until the next
        // conversion, which then finds nothing lit and gives 0.
        QTest::mouseClick(panel("sb"), Qt::LeftButton);
        QTest::mouseClick(panel("sc"), Qt::LeftButton);
        clickButton("Button2");
        QCOMPARE(notations(), QStringList({"6", "0x0006", "0b0000000000000110"}));
        clickButton("Button3");
        QCOMPARE(litSegments(), QString());
        QCOMPARE(notations(), QStringList({"6", "0x0006", "0b0000000000000110"})); // kept until convert
        clickButton("Button2");
        QCOMPARE(notations(), QStringList({"0", "0x0000", "0b0000000000000000"}));
        clickButton("Button4");
        QCOMPARE(litSegments(), QStringLiteral("abcdefgh"));
        clickButton("Button2");
        QCOMPARE(notations(), QStringList({"255", "0x00FF", "0b0000000011111111"}));
    }

    // A one-line field keeps the first line of what is pasted, as one-line edit controls do.
    void pastedLineBreakKeepsTheFirstLine_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor"); // -1: everything selected
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("after");
        QTest::addRow("terminal line") << "1" << -1 << "128\n"
                                       << "128";
        QTest::addRow("spreadsheet cell, Windows line end") << "1" << -1 << "64\r\n"
                                                            << "64";
        // The cursor stands between 1 and 2, and of the pasted text only the 7 before the line
        // break goes in: 1, 7, 2.
        QTest::addRow("into the middle") << "12" << 1 << "7\r\n8"
                                         << "172";
        // Nothing stands before the line break, so nothing is inserted. The 5 after it must not be
        // taken as the first line in its stead.
        QTest::addRow("first line empty") << "12" << 2 << "\n5"
                                          << "12";
        QTest::addRow("classic Mac line end") << "1" << -1 << "64\r5"
                                              << "64";
        QTest::addRow("no line break") << "1" << 1 << "0"
                                       << "10";
        // The replaced selection ends as the pasted text's second line does: none of it stays.
        QTest::addRow("over a selection its second line ends like") << "2" << -1 << "32\n2"
                                                                    << "32";
        QTest::addRow("over a selection its first line ends like") << "4" << -1 << "64\n4"
                                                                   << "64";
        // The 15 goes in before the existing 5, giving 155. The second line is also a 5, so code
        // that found the end of the pasted text by comparing endings could take one 5 for the
        // other.
        QTest::addRow("before text its second line ends like") << "5" << 0 << "15\n5"
                                                               << "155";
    }
    void pastedLineBreakKeepsTheFirstLine()
    {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, clipboard);
        QFETCH(QString, after);
        type("a", before);
        QLineEdit *field = child<QLineEdit>("a");
        // Home drops any selection and puts the cursor at 0, so the steps to the right below count
        // from the start. A cursor of -1 selects everything and skips that loop.
        QTest::keyClick(field, Qt::Key_Home);
        if (cursor < 0)
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        for (int i = 0; i < cursor; ++i)
            QTest::keyClick(field, Qt::Key_Right);
        QGuiApplication::clipboard()->setText(clipboard);
        // Pasted by key, so that the field's own handling of the shortcut is tested rather than a
        // direct call to insert text.
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), after);
        // Applying the weights reads the field back as a number. That shows that nothing of the
        // second line is left in the text, even where it would not be seen.
        clickButton("Button1");
        QCOMPARE(dravik::Weights[0], after.toInt());
    }

    // Return in DEC, HEX or BIN lights the one pattern with that code, as if drawn by hand.
    void returnInANotationLightsItsPattern_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lit");
        QTest::addColumn<QStringList>("shown");
        QTest::addRow("dec") << "dec"
                             << "6"
                             << "bc" << QStringList{"6", "0x0006", "0b0000000000000110"};
        // 0x5B is 91 = 64 + 16 + 8 + 2 + 1, the weights of g, e, d, b and a. The field is also
        // rewritten from the bare lower-case digits to the full form, 0x005B.
        QTest::addRow("hex bare") << "hexh"
                                  << "5b"
                                  << "abdeg" << QStringList{"91", "0x005B", "0b0000000001011011"};
        QTest::addRow("hex with 0x") << "hexh"
                                     << "0xFF"
                                     << "abcdefgh" << QStringList{"255", "0x00FF", "0b0000000011111111"};
        QTest::addRow("bin bare") << "bin"
                                  << "1000000"
                                  << "g" << QStringList{"64", "0x0040", "0b0000000001000000"};
        QTest::addRow("bin with 0b, keypad Enter") << "bin"
                                                   << "0b10000000"
                                                   << "h" << QStringList{"128", "0x0080", "0b0000000010000000"};
        QTest::addRow("zero") << "dec"
                              << "0"
                              << "" << QStringList{"0", "0x0000", "0b0000000000000000"};
    }
    void returnInANotationLightsItsPattern()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, lit);
        QFETCH(QStringList, shown);
        // Segment f is lit beforehand, so a pattern that was added to the lit segments instead of
        // replacing them would show. In the row for zero it has to go dark.
        QTest::mouseClick(panel("sf"), Qt::LeftButton);
        type(field, text);
        // The key comes from the row's name: one containing "keypad" sends Enter with the keypad
        // modifier, any other sends Return. Renaming that row would quietly drop the keypad case.
        const bool keypad = QByteArray(QTest::currentDataTag()).contains("keypad");
        QTest::keyClick(child(field), keypad ? Qt::Key_Enter : Qt::Key_Return,
                        keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(litSegments(), lit);
        QCOMPARE(notations(), shown);
        QCOMPARE(dravik::Code, shown[0].toInt());
    }

    void returnInANotationWithoutOnePatternIsAnError_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("weightB");
        QTest::addColumn<QString>("message");
        // The start-up weights cover the bits up to 128, so 255 is the highest code they can form
        // and no set of segments gives 256.
        QTest::addRow("no pattern") << "dec"
                                    << "256"
                                    << "2"
                                    << "Ни один набор сегментов не даёт 256 при текущих весах.";
        // With b set to 1 as well, a and b are the same bit. Codes combine bit by bit and not by
        // adding, so a and b lit together still give 1 and not 2. That makes the third pattern
        // named in the message.
        QTest::addRow("overlapping weights")
            << "hexh"
            << "1"
            << "1"
            << "Код 1 дают несколько наборов сегментов при текущих весах (3: a, b, ab): веса перекрываются.";
        // With weight 0 segment b adds nothing to the code, so 0 comes both from no segment and
        // from b alone.
        QTest::addRow("exactly two patterns") << "dec"
                                              << "0"
                                              << "0"
                                              << "Код 0 дают несколько наборов сегментов при текущих весах (2: ни один "
                                                 "не горит, b): веса перекрываются.";
        QTest::addRow("not a number") << "bin"
                                      << "0b12"
                                      << "2"
                                      << "'0b12' is not a valid integer value.";
    }
    void returnInANotationWithoutOnePatternIsAnError()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, weightB);
        QFETCH(QString, message);
        // Brings the window to a state worth keeping: the row's weight for b is applied, segment d
        // is lit and converted. Its weight is 8 in every row, so Code is 8 when the bad entry is
        // made, and a code wrongly reset to 0 would be noticed.
        type("b", weightB);
        clickButton("Button1");
        QTest::mouseClick(panel("sd"), Qt::LeftButton);
        clickButton("Button2");
        const QStringList before = notations();
        type(field, text);
        // The error box runs its own event loop inside the key press, so keyClick returns only
        // after the box has been dismissed. The checks that follow see the state after the error.
        const SeenBox box = DismissBoxDuring([&] { QTest::keyClick(child(field), Qt::Key_Return); });
        QVERIFY(box.shown);
        QCOMPARE(box.text, message);
        // Nothing changes: the same segments, the same code, the other fields as they were.
        QCOMPARE(litSegments(), QStringLiteral("d"));
        QCOMPARE(dravik::Code, 8);
        // The field that was typed into is left out, since it holds the entry and not the text
        // saved before. The other two must be unchanged.
        for (int i = 0; i < 3; ++i)
            if (QStringList{"dec", "hexh", "bin"}[i] != field)
                QCOMPARE(notations()[i], before[i]);
    }

    void applyChangesOnlyTheWeights()
    {
        QTest::mouseClick(panel("sb"), Qt::LeftButton);
        QTest::mouseClick(panel("sc"), Qt::LeftButton);
        // Segment c has weight 4 already. With b at 4 too, the conversion further down gives 4 | 4
        // = 4; adding would give 8. Until then the lit segments and the fields stay as they were,
        // for applying weights converts nothing.
        type("b", "4");
        clickButton("Button1");
        QCOMPARE(litSegments(), QStringLiteral("bc"));
        QCOMPARE(notations(), QStringList({"0", "0x0000", "0b0000000000000000"}));
        QCOMPARE(child<QLineEdit>("b")->text(), QStringLiteral("4"));
        clickButton("Button2");
        QCOMPARE(notations(), QStringList({"4", "0x0004", "0b0000000000000100"}));
    }

    void weightsAboveSixteenBits_data()
    {
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QStringList>("expected");
        // The hexadecimal form has at least four digits and grows when it needs more, as the next
        // row shows.
        QTest::newRow("256") << "256" << QStringList{"256", "0x0100", "0b0000000100000000"};
        // 65536 is bit 16. BIN shows the low sixteen bits alone, so it is all zeros while DEC and
        // HEX give the full value.
        QTest::newRow("65536 not in BIN") << "65536" << QStringList{"65536", "0x10000", "0b0000000000000000"};
        // A leading space and the $ prefix for hexadecimal are accepted. All 32 bits are set,
        // which as a signed number is -1; BIN shows the sixteen ones it has room for.
        QTest::newRow("hex -1") << " $FFFFFFFF" << QStringList{"-1", "0xFFFFFFFF", "0b1111111111111111"};
    }
    void weightsAboveSixteenBits()
    {
        QFETCH(QString, weight);
        QFETCH(QStringList, expected);
        type("h", weight);
        clickButton("Button1");
        QTest::mouseClick(panel("sh"), Qt::LeftButton);
        clickButton("Button2");
        QCOMPARE(notations(), expected);
    }

    void typedNotationsAreIgnoredAndReplaced()
    {
        // None of the three texts may matter: a conversion works from the lit segments and the
        // weights. The unreadable "zz" and the empty field must neither raise an error nor
        // survive.
        type("dec", "999");
        type("hexh", "zz");
        type("bin", "");
        QTest::mouseClick(panel("sa"), Qt::LeftButton);
        clickButton("Button2");
        QCOMPARE(notations(), QStringList({"1", "0x0001", "0b0000000000000001"}));
    }

    void badWeightShowsTheErrorAndKeepsEarlierWeights()
    {
        // The weights are read from a to h and stored one by one until the first that is no
        // number. So 3 and 5 are applied, c keeps 4, and d keeps 8 although a valid 9 was typed.
        type("a", "3");
        type("b", "5");
        type("c", "12a");
        type("d", "9");
        const SeenBox box = DismissBoxDuring([&] { clickButton("Button1"); });
        QVERIFY(box.shown);
        QCOMPARE(box.text, QStringLiteral("'12a' is not a valid integer value."));
        QCOMPARE(box.title, QCoreApplication::applicationName());
        QCOMPARE(box.icon, QMessageBox::Critical);
        QVERIFY(box.okOnly);
        QCOMPARE(dravik::Weights, (dravik::WeightTable{3, 5, 4, 8, 16, 32, 64, 128}));
        // The window carries on, the bad field ready to be corrected: focused, its text selected.
        QVERIFY(QTest::qWaitForWindowActive(window, kWindowSystemWait));
        QCOMPARE(QApplication::focusWidget(), child("c"));
        QCOMPARE(child<QLineEdit>("c")->selectedText(), QStringLiteral("12a"));
        // The window still works with the mixed table: 3 | 5 | 4 | 8 | 16 | 32 | 64 | 128 is 255.
        // Neither button touches the bad text, which waits in its field to be corrected.
        clickButton("Button4");
        clickButton("Button2");
        QCOMPARE(notations(), QStringList({"255", "0x00FF", "0b0000000011111111"}));
        QCOMPARE(child<QLineEdit>("c")->text(), QStringLiteral("12a"));
    }

    // Two bad weights: the first is reported and focused, and what stands before it applied.
    void firstOfTwoBadWeightsIsReportedAndFocused()
    {
        // The good weight before the first error is stored, so b becomes 5, while f is not
        // reached: its bad text is not the one reported and its weight stays 32.
        type("b", "5");
        type("c", "1z");
        type("f", "y2");
        const SeenBox box = DismissBoxDuring([&] { clickButton("Button1"); });
        QCOMPARE(box.text, QStringLiteral("'1z' is not a valid integer value."));
        QVERIFY(QTest::qWaitForWindowActive(window, kWindowSystemWait));
        QCOMPARE(QApplication::focusWidget(), child("c"));
        QCOMPARE(child<QLineEdit>("c")->selectedText(), QStringLiteral("1z"));
        QCOMPARE(dravik::Weights, (dravik::WeightTable{1, 5, 4, 8, 16, 32, 64, 128}));
    }

    void errorTextIsShownLiterally_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        // Under automatic text format this would be taken for rich text and the tags would vanish
        // from the message, so the box must be set to plain text.
        QTest::newRow("markup") << "<b>1</b>"
                                << "'<b>1</b>' is not a valid integer value.";
        // The message quotes what was typed, with the leading spaces, though a number may be
        // preceded by them.
        QTest::newRow("leading spaces") << "  x"
                                        << "'  x' is not a valid integer value.";
        QTest::newRow("cyrillic") << "ж"
                                  << "'ж' is not a valid integer value.";
    }
    void errorTextIsShownLiterally()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        type("a", typed);
        const SeenBox box = DismissBoxDuring([&] { clickButton("Button1"); });
        QCOMPARE(box.text, expected);
        QCOMPARE(box.format, Qt::PlainText);
    }

    // A click is a left press and a release on the same panel; the press alone does nothing.
    void clickNeedsPressAndReleaseOnThePanel()
    {
        // The first press and release light the segment. The second pair ends outside the panel,
        // 20 pixels past its right edge, and must not count: the segment stays lit where a full
        // click would have darkened it.
        dravik::SegmentPanel *sb = panel("sb");
        QTest::mousePress(sb, Qt::LeftButton);
        QCOMPARE(litSegments(), QString()); // not on the press
        QTest::mouseRelease(sb, Qt::LeftButton);
        QCOMPARE(litSegments(), QStringLiteral("b"));
        QTest::mousePress(sb, Qt::LeftButton);
        QTest::mouseRelease(sb, Qt::LeftButton, {}, QPoint(sb->width() + 20, sb->height() / 2)); // dragged off
        QCOMPARE(litSegments(), QStringLiteral("b"));
    }

    // As the window system delivers them: the second press of a double-click comes with a
    // double-click event; clicks further apart than that are separate clicks.
    void doubleClickTogglesOnce()
    {
        // If both presses of the double-click counted, the segment would be dark again and the
        // result empty.
        QTest::mouseDClick(panel("sc"), Qt::LeftButton);
        QCOMPARE(litSegments(), QStringLiteral("c"));
        QTest::mouseClick(panel("sd"), Qt::LeftButton);
        // The delay, one millisecond beyond the double-click interval, makes this a click of its
        // own. The two clicks light and darken d, leaving c alone; taken as a double-click they
        // would leave "cd".
        QTest::mouseClick(panel("sd"), Qt::LeftButton, {}, {}, QApplication::doubleClickInterval() + 1);
        QCOMPARE(litSegments(), QStringLiteral("c"));
    }

    void altLetterTogglesItsSegmentFromAnywhere_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("segment");
        QTest::addColumn<QString>("layoutText"); // what the key types under the user's layout
        QTest::newRow("a from a weight field") << "e" << 0 << "a";
        QTest::newRow("b from a button") << "Button1" << 1 << "b";
        QTest::newRow("c from a notation field") << "hexh" << 2 << "c";
        // The key code is still that of D, while the text it would type is Cyrillic. The segment
        // must follow the key, and the letter must not end up in the focused field.
        QTest::newRow("d under a Russian layout") << "a" << 3 << QStringLiteral("в");
        QTest::newRow("e from a weight field") << "h" << 4 << "e";
        QTest::newRow("f from a button") << "Button2" << 5 << "f";
        QTest::newRow("g from a notation field") << "dec" << 6 << "g";
        QTest::newRow("h under a Russian layout") << "Button4" << 7 << QStringLiteral("р");
    }
    void altLetterTogglesItsSegmentFromAnywhere()
    {
        QFETCH(QString, focus);
        QFETCH(int, segment);
        QFETCH(QString, layoutText);
        QWidget *target = child(focus);
        target->setFocus(Qt::OtherFocusReason);
        // Half of the rows focus a field and half a button. For a button there is no text to
        // compare, and the check at the end is skipped.
        const QString before =
            qobject_cast<QLineEdit *>(target) ? qobject_cast<QLineEdit *>(target)->text() : QString();
        // The key codes of the letters are consecutive, so segment 3 gives Key_A + 3, which is D.
        // The first press has to light the segment and the second to darken it, each with the
        // focus left alone.
        const auto key = Qt::Key(Qt::Key_A + segment);
        QTest::sendKeyEvent(QTest::Click, target, key, layoutText, Qt::AltModifier);
        QCOMPARE(litSegments(), QString(QChar('a' + segment)));
        QTest::sendKeyEvent(QTest::Click, target, key, layoutText, Qt::AltModifier);
        QCOMPARE(litSegments(), QString());
        QCOMPARE(QApplication::focusWidget(), target); // the focus stays where it was
        if (auto *edit = qobject_cast<QLineEdit *>(target))
            QCOMPARE(edit->text(), before); // and a field gets no text
        const QString name = QStringLiteral("Alt+") + QChar('A' + segment);
        QCOMPARE(panel(kSegments[segment])->toolTip(), name);
        QCOMPARE(panel(kSegments[segment])->accessibleDescription(), name);
    }

    // A Russian-only keyboard layout: the key at B's place sends a Cyrillic letter and no
    // Latin one, and still toggles segment b, by its place on the keyboard.
    void altTogglesBySegmentKeyPlaceUnderAnyLayout_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("scanCode");
        QTest::addColumn<QString>("lit");
#if defined(Q_OS_WIN)
        // The entries stand in the order A to H, as do the Russian letters below, so one index
        // gives a key's place, what it types and the segment it toggles.
        const std::array<int, 8> places{0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23}; // set 1 scan codes
        const int q = 0x10;
#else
        const std::array<int, 8> places{38, 56, 54, 40, 26, 41, 42, 43}; // evdev codes + 8
        const int q = 24;
#endif
        // The Russian layout's letters at the places of A … H.
        const QString russian = QStringLiteral("фисвуапр");
        // The focus differs from row to row, over fields and buttons alike, since the key has to
        // work from anywhere in the window.
        const QStringList focus{"e", "Button1", "dec", "a", "Button4", "hexh", "h", "Button2"};
        // A key without a Latin letter reports the capital Cyrillic letter's Unicode value as its
        // key code. Row b therefore sends the code of И with the text и, and just the scan code
        // ties it to B's place.
        for (int i = 0; i < 8; ++i)
            QTest::addRow("%c under a Russian layout", 'a' + i)
                << focus[i] << int(russian.at(i).toUpper().unicode()) << QString(russian.at(i)) << places[i]
                << QString(QChar('a' + i));
        // AZERTY: A's place types Q, a letter of its own that is no segment's.
        QTest::newRow("Q at A's place (AZERTY)") << "e" << int(Qt::Key_Q) << "q" << places[0] << "";
        // A Latin letter takes precedence over the place: A toggles a wherever it lies, and in the
        // row above Q toggles nothing although it lies at A's place. The place counts when the key
        // gives no Latin letter.
        QTest::newRow("A at Q's place (AZERTY)") << "e" << int(Qt::Key_A) << "a" << q << "a";
    }
    void altTogglesBySegmentKeyPlaceUnderAnyLayout()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, scanCode);
        QFETCH(QString, lit);
        child(focus)->setFocus(Qt::OtherFocusReason);
        auto *edit = qobject_cast<QLineEdit *>(child(focus));
        const QString before = edit ? edit->text() : QString();
        // Sent through the window system interface because the key helpers of QtTest carry no scan
        // code. The event goes to the window and from there to the focused control, as a real key
        // press does.
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QWindowSystemInterface::handleExtendedKeyEvent(window->windowHandle(), type, key, Qt::AltModifier,
                                                           quint32(scanCode), 0, 0, text);
        // Delivers what the interface has queued, so that the checks below do not read the state
        // from before the key press.
        QWindowSystemInterface::flushWindowSystemEvents();
        QCOMPARE(litSegments(), lit);
        QCOMPARE(QApplication::focusWidget(), child(focus));
        if (edit)
            QCOMPARE(edit->text(), before);
    }

    // Alt with any other key types nothing into a field, as on Windows.
    void altWithOtherKeysTypesNothing()
    {
        QLineEdit *e = child<QLineEdit>("e");
        e->setFocus(Qt::OtherFocusReason);
        // Puts the cursor behind the 16 with nothing selected, so that any character let through
        // would show as an addition and the 2 typed at the end gives 162.
        e->end(false);
        for (const Qt::Key key : {Qt::Key_X, Qt::Key_1, Qt::Key_Z, Qt::Key_Minus})
            QTest::keyClick(e, key, Qt::AltModifier);
        QCOMPARE(e->text(), QStringLiteral("16"));
        // With Shift too, a letter included: neither types, nor toggles a segment.
        for (const auto &[key, text] : {std::pair{Qt::Key_X, "X"}, {Qt::Key_B, "B"}, {Qt::Key_Exclam, "!"}})
            QTest::sendKeyEvent(QTest::Click, e, key, QString::fromLatin1(text), Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(e->text(), QStringLiteral("16"));
        // A plain key still types. Without this check the earlier ones would also pass with a
        // field that had stopped taking keys altogether.
        QTest::keyClick(e, Qt::Key_2);
        QCOMPARE(e->text(), QStringLiteral("162"));
        QCOMPARE(litSegments(), QString());
    }

    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }
    void enterPressesTheFocusedButton()
    {
        QFETCH(int, key);
        // Gives the button the focus and sends it the key. Enter carries the keypad modifier, as
        // it does from a real keypad; Return carries none.
        const auto press = [&](const char *button) {
            child(button)->setFocus(Qt::TabFocusReason);
            QTest::keyClick(child(button), Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        };
        // The steps build on one another: all segments are lit, then converted to 255, then
        // cleared. An Enter that pressed a button other than the focused one would break the next
        // check.
        press("Button4");
        QCOMPARE(litSegments(), QStringLiteral("abcdefgh"));
        press("Button2");
        QCOMPARE(notations(), QStringList({"255", "0x00FF", "0b0000000011111111"}));
        press("Button3");
        QCOMPARE(litSegments(), QString());
        // Enter in a weight field must leave the weight table alone, so it still equals the
        // initial one although a 3 stands in the field. Pressing Button1 afterwards applies it.
        type("a", "3");
        QTest::keyClick(child("a"), Qt::Key(key)); // Enter in a weight field applies nothing
        QCOMPARE(dravik::Weights, dravik::kInitialWeights);
        press("Button1");
        QCOMPARE(dravik::Weights[0], 3);
    }

    void f10OpensTheFirstMenuAndEscapeClosesIt()
    {
        child("d")->setFocus(Qt::OtherFocusReason);
        // Leaving takes two steps: the first Escape closes the menu and leaves the keyboard with
        // the menu bar, the second hands it back to field d. The waits are there because popups
        // and focus may change only after the key event has returned.
        QTest::keyClick(child("d"), Qt::Key_F10);
        auto *n1 = child<QMenu>("N1");
        QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget *>(n1));
        QTest::keyClick(n1, Qt::Key_Escape);
        QTRY_VERIFY(!n1->isVisible());
        // The menu closed, the menu bar keeps the keyboard with «Файл» highlighted, as Windows has it.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(child<QMenuBar>("MainMenu1")));
        QCOMPARE(child<QMenuBar>("MainMenu1")->activeAction(), n1->menuAction());
        QVERIFY(TitleRinged(n1->menuAction()));
        QTest::keyClick(child<QMenuBar>("MainMenu1"), Qt::Key_Escape);
        QTRY_COMPARE(QApplication::focusWidget(), child("d"));
        // The active action and the drawn highlight are checked separately, since the bar could
        // forget its title and still show it highlighted.
        QCOMPARE(child<QMenuBar>("MainMenu1")->activeAction(), nullptr); // no title left highlighted
        QVERIFY(!TitleRinged(n1->menuAction()));
    }

    // Tapping Alt gives the menu bar the keyboard with its first title highlighted; Escape,
    // or Alt again, gives it back to the control that had it.
    void altTapHighlightsTheMenuBarAndEscapeGivesTheKeyboardBack_data()
    {
        QTest::addColumn<int>("leave");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Alt again") << int(Qt::Key_Alt);
    }
    void altTapHighlightsTheMenuBarAndEscapeGivesTheKeyboardBack()
    {
        QFETCH(int, leave);
        auto *bar = child<QMenuBar>("MainMenu1");
        child("d")->setFocus(Qt::OtherFocusReason);
        // A tap is a press and a release of Alt with no other key between them. Alt held for a
        // letter is a segment key and is covered by other tests.
        QTest::keyPress(child("d"), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(child("d"), Qt::Key_Alt);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(bar));
        QCOMPARE(bar->activeAction(), child<QMenu>("N1")->menuAction());
        QVERIFY(TitleRinged(child<QMenu>("N1")->menuAction()));
        if (leave == Qt::Key_Alt) {
            QTest::keyPress(bar, Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(bar, Qt::Key_Alt);
        } else {
            QTest::keyClick(bar, Qt::Key(leave));
        }
        QTRY_COMPARE(QApplication::focusWidget(), child("d"));
        QCOMPARE(bar->activeAction(), nullptr);
        // The digit lands behind the 8 and gives 81. So the field has the keyboard again, and its
        // text was not selected on the way back, or the 1 would have replaced it.
        QTest::keyClick(child("d"), Qt::Key_1);
        QCOMPARE(child<QLineEdit>("d")->text(), QStringLiteral("81"));
    }

    void notationLabelsNameTheirFields()
    {
        for (const auto &[label, field] : {std::pair{"Label1", "hexh"}, {"Label2", "bin"}, {"Label3", "dec"}}) {
            // The buddy is what ties the label to its field within Qt. The relation read next is
            // what assistive technology is told, so both are checked.
            QCOMPARE(child<QLabel>(label)->buddy(), child(field));
            QAccessibleInterface *acc = QAccessible::queryAccessibleInterface(child(field));
            // A control may have several relations, so one that leads to the expected label is
            // enough.
            bool labelled = false;
            for (const auto &relation : acc->relations(QAccessible::Label))
                labelled |= relation.first->object() == child(label);
            QVERIFY2(labelled, field);
        }
    }

    void everyToggleTellsAssistiveTechnology()
    {
        // The update handler is a plain function pointer, so the lambda cannot capture and needs a
        // static list. A static keeps its content between runs, hence the clear.
        static QList<QObject *> changed;
        changed.clear();
        // As when a screen reader listens: the platform's accessibility is on.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QAccessible::installUpdateHandler([](QAccessibleEvent *event) {
            // State changes are also reported for focus and the like. Counting just those whose
            // checked flag changed leaves one entry per toggle.
            if (event->type() == QAccessible::StateChanged &&
                static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().checked)
                changed << event->object();
        });
        QAccessibleInterface *sa = QAccessible::queryAccessibleInterface(panel("sa"));
        QVERIFY(sa->state().checkable);
        QVERIFY(!sa->state().checked);
        // Three ways to toggle follow: the accessible action, the Alt key and the mouse. Each must
        // report exactly one change, in this order; a second notice for the same toggle would
        // lengthen the list and fail.
        sa->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(sa->state().checked);
        QTest::keyClick(child("e"), Qt::Key_B, Qt::AltModifier);
        QTest::mouseClick(panel("sc"), Qt::LeftButton);
        // The handler and the accessibility switch are program-wide, so both are put back before
        // the comparisons below, which return from the test when they fail.
        QAccessible::installUpdateHandler(nullptr);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        QCOMPARE(changed, QList<QObject *>({panel("sa"), panel("sb"), panel("sc")}));
        QCOMPARE(litSegments(), QStringLiteral("abc"));
    }

    // An unlit segment is seen against the window: its outline stands out at least 3:1 on all
    // four sides, its bevel is raised, its face is the button colour; a lit one is pure green.
    // Read in device pixels from the window as shown, so that it holds at a fractional scale
    // too (run at 1.25), where a panel's bounds fall between pixels.
    void segmentsStandOutFromTheWindow_data() { ColourSchemes(); }
    void segmentsStandOutFromTheWindow()
    {
        QFETCH(QPalette, palette);
        window->setPalette(palette);
        // Segment h is the lit sample. The other seven stay unlit and are checked for outline and
        // bevel.
        QTest::mouseClick(panel("sh"), Qt::LeftButton);
        // The whole window: its pixels fall as the screen shows them.
        const QImage shot = window->grab().toImage();
        const qreal scale = shot.devicePixelRatio();
        // This spot lies right of weight field a, which ends at x 120, and left of the group box,
        // which starts at 208, so the window's own colour shows there. The comparison below fails
        // if a control is ever moved onto it.
        const QPoint empty = window->centralWidget()->mapTo(window, QPoint(180, 5)); // an empty spot
        const QColor background = shot.pixelColor(empty * scale);
        QCOMPARE(background, palette.color(QPalette::Window));
        for (const QString &name : kSegments) {
            // The panel as the window shows it, on the whole device pixels inside its bounds.
            dravik::SegmentPanel *p = panel(name);
            const QPoint origin = p->mapTo(window, QPoint());
            // Rounding inwards keeps device pixels shared with the surroundings out of the
            // reading. At a scale of 1.25 a panel 25 wide at x 136 spans 170 to 201.25, which
            // gives the whole pixels 170 to 200.
            const QRectF exact(QPointF(origin) * scale, QSizeF(p->size()) * scale);
            const QRect bounds(QPoint(qCeil(exact.left()), qCeil(exact.top())),
                               QPoint(qFloor(exact.right()) - 1, qFloor(exact.bottom()) - 1));
            const QImage drawn = shot.copy(bounds);
            const int w = drawn.width(), h = drawn.height();
            const auto pixel = [&](int x, int y) { return drawn.pixelColor(x, y); };
            if (name == "sh") {
                QCOMPARE(pixel(w / 2, h / 2), kLime);
                continue;
            }
            QCOMPARE(pixel(w / 2, h / 2), palette.color(QPalette::Button));
            // From each side inwards: the outline, then the bevel's first pixel. Each side is read
            // at the middle of its part that no neighbouring bar or field overlaps.
            const auto clear = [&](QPoint along, QPoint step, int count) {
                // Gathers the points of one side that no visible sibling covers and takes their
                // middle. The left side of segment a runs from y 24 to 48 and segment f covers it
                // from 32 on; that leaves eight points, and the one at index 4 is y 28 in the
                // window's central area.
                QList<QPoint> free;
                for (int i = 0; i < count; ++i) {
                    const QPoint at = along + step * i;
                    bool covered = false;
                    for (const QWidget *other : p->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                        covered |= other != p && other->isVisible() && other->geometry().contains(p->mapToParent(at));
                    if (!covered)
                        free.append(at);
                }
                const QPoint middle = free.value(free.size() / 2);
                // Takes the centre of that logical pixel, scales it to device pixels and makes it
                // relative to the cut-out image. With the corner instead of the centre, rounding
                // could land on a neighbouring pixel at a fractional scale.
                return (QPointF(origin + middle) + QPointF(0.5, 0.5)) * scale - QPointF(bounds.topLeft());
            };
            const int lw = p->width(), lh = p->height();
            const QPointF left = clear({0, 0}, {0, 1}, lh), right = clear({lw - 1, 0}, {0, 1}, lh);
            const QPointF top = clear({0, 0}, {1, 0}, lw), bottom = clear({0, lh - 1}, {1, 0}, lw);
            // Pairs of a starting pixel at the image's edge and the step that leads inwards, in
            // the order left, right, top, bottom. The bevel colours are gathered in the same order
            // and compared by index below.
            const QList<std::pair<QPoint, QPoint>> sides{{{0, int(left.y())}, {1, 0}},
                                                         {{w - 1, int(right.y())}, {-1, 0}},
                                                         {{int(top.x()), 0}, {0, 1}},
                                                         {{int(bottom.x()), h - 1}, {0, -1}}};
            QList<QColor> bevel;
            for (const auto &[side, inwards] : sides) {
                const QColor outline = pixel(side.x(), side.y());
                const double ratio = Contrast(outline, background);
                QVERIFY2(
                    ratio >= 3.0,
                    qPrintable(QStringLiteral("%1 at %2,%3: %4:1").arg(name).arg(side.x()).arg(side.y()).arg(ratio)));
                QPoint at = side;
                // The outline can be more than one device pixel thick when scaled, so the walk
                // goes on until the colour changes. The bounds check ends it at the far edge if it
                // never does.
                while (drawn.rect().contains(at) && pixel(at.x(), at.y()) == outline)
                    at += inwards;
                bevel.append(pixel(at.x(), at.y()));
            }
            // Raised: the bevel is lighter to the left and above than to the right and below.
            QVERIFY2(bevel[0].lightness() > bevel[1].lightness(), qPrintable(name));
            // Index 2 is the top and 3 the bottom. The comparison is strict, so a flat panel with
            // the same colour all round fails too.
            QVERIFY2(bevel[2].lightness() > bevel[3].lightness(), qPrintable(name));
        }
    }

    // On a dark window a field is still seen as one: its outermost pixels stand out 3:1
    // against the window beside it (a field without the focus, drawn by the style).
    void fieldBoundariesStandOutOnADarkWindow()
    {
        // Starts from the style's light palette and darkens four roles, so the roles that shade
        // frames keep their light values. That mix is where a field's edge is most easily lost.
        QPalette dark = QApplication::style()->standardPalette();
        for (const auto &[role, colour] : {std::pair{QPalette::Window, QColor(0x35, 0x35, 0x35)},
                                           {QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE)},
                                           {QPalette::Base, QColor(0x2A, 0x2A, 0x2A)},
                                           {QPalette::Text, QColor(0xEE, 0xEE, 0xEE)}})
            dark.setColor(role, colour);
        window->setPalette(dark);
        // Takes the focus away from the fields, since a focus frame would hide the plain boundary
        // this test is about.
        child("Button2")->setFocus(Qt::OtherFocusReason);
        const QColor background = dark.color(QPalette::Window);
        for (const QString &name : kWeights + QStringList{"hexh", "bin", "dec"}) {
            QWidget *field = child(name);
            const QImage drawn = field->grab().toImage();
            const int w = field->width(), h = field->height();
            // The middle of each of the four sides. The window colour has a luminance of about
            // 0.036, so 3:1 needs about 0.207 at the edge. A darker edge cannot pass, for even
            // black reaches only about 1.7:1.
            for (const QPoint &side : QList<QPoint>{{0, h / 2}, {w - 1, h / 2}, {w / 2, 0}, {w / 2, h - 1}}) {
                const double ratio = Contrast(drawn.pixelColor(side), background);
                QVERIFY2(
                    ratio >= 3.0,
                    qPrintable(QStringLiteral("%1 at %2,%3: %4:1").arg(name).arg(side.x()).arg(side.y()).arg(ratio)));
            }
        }
    }

    // The focus frame of a field and of a button, as drawn, against the window outside it and
    // the control's inside.
    void focusStandsOut_data()
    {
        // Supplies the palette column and the first two rows; the row added below fills the same
        // column.
        ColourSchemes();
        // Light fields and buttons on a dark window, and a dark highlight: the ring stands out
        // from the controls' insides by itself, from the window only once brought out.
        QPalette contrasting = QApplication::style()->standardPalette();
        contrasting.setColor(QPalette::Window, QColor(0x20, 0x20, 0x28));
        contrasting.setColor(QPalette::WindowText, QColor(0xF0, 0xF0, 0xF0));
        contrasting.setColor(QPalette::Highlight, QColor(0x10, 0x10, 0x80));
        QTest::newRow("dark window, light controls") << contrasting;
    }
    void focusStandsOut()
    {
        QFETCH(QPalette, palette);
        window->setPalette(palette);
        // A field in the group box, a button beside it, and a weight field at the very top of the
        // central area, where nothing lies above to compare with.
        for (const char *name : {"dec", "Button2", "a"}) {
            QWidget *control = child(QString::fromLatin1(name));
            control->setFocus(Qt::TabFocusReason);
            QVERIFY(control->hasFocus());
            const QImage drawn = control->grab().toImage();
            // Grabbed after the focus has moved, so that the pixels just outside the control can
            // be read along with its frame. The origin turns positions within the control into
            // positions in this image.
            const QImage around = window->centralWidget()->grab().toImage();
            const QPoint origin = control->mapTo(window->centralWidget(), QPoint());
            const int w = control->width(), h = control->height();
            // Inside: a spot clear of the text and the cursor, past the frame's inner shading.
            const QColor inside = drawn.pixelColor(w / 2, 2);
            // Each pair holds a point on the frame and the step that leads out of the control. The
            // frame is read on the left, the right and the top.
            const QList<std::pair<QPoint, QPoint>> sides{
                {{0, h / 2}, {-1, 0}}, {{w - 1, h / 2}, {1, 0}}, {{w / 2, 0}, {0, -1}}};
            for (const auto &[side, out] : sides) {
                const QColor frame = drawn.pixelColor(side);
                // The frame must stand out from both sides of itself, as a ring that blends into
                // either one is hard to see. For field a at (80, 0) the point above its top edge
                // is (100, -1), outside the image, so there the inside alone is compared.
                QList<QColor> neighbours{inside};
                // Segment a's top edge is the central area's: what lies beyond is the menu bar's.
                if (around.rect().contains(origin + side + out))
                    neighbours.append(around.pixelColor(origin + side + out));
                for (const QColor &next : neighbours) {
                    const double ratio = Contrast(frame, next);
                    QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("%1 at %2,%3: %4:1 against %5")
                                                          .arg(QLatin1String(name))
                                                          .arg(side.x())
                                                          .arg(side.y())
                                                          .arg(ratio)
                                                          .arg(next.name())));
                }
            }
        }
    }

    void closeCommandEndsTheRunLoopWithZero()
    {
        // Queued before exec() and run as its first work, since the clicks need the running loop.
        // If the menu does not appear, QVERIFY leaves just this lambda, and the guard below then
        // ends the loop.
        QTimer::singleShot(0, this, [this] {
            QMenuBar *bar = child<QMenuBar>("MainMenu1");
            auto *n1 = child<QMenu>("N1");
            // Clicks the title and later the entry at the places where they are drawn, so the path
            // from the menu to the closing of the program is the one a user takes.
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(n1->menuAction()).center());
            QVERIFY(QTest::qWaitForWindowExposed(n1, kWindowSystemWait));
            QTest::mouseClick(n1, Qt::LeftButton, {}, n1->actionGeometry(n1->actions()[0]).center());
        });
        QTimer guard; // a broken close would otherwise hang the suite
        guard.setSingleShot(true);
        // Any code but 0 would do. It differs from a proper close, so the comparison with exec()
        // fails instead of the program waiting forever.
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(10000);
        // Closing has to end the loop with 0 and also take the window off the screen, so the two
        // are checked one after the other.
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!window->isVisible());
    }
};

// Creates the application object and runs the private slots in the order they are declared. The
// class with its Q_OBJECT macro is defined in this source file, so its generated meta-object code
// has to be included after it.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
