// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <memory>

#include "core/segment_model.h"
#include "core/version.h"
#include "gui_test_support.h"
#include "resources/program_icon.h"
#include "ui/about_box.h"
#include "ui/main_window.h"

// Stands in for the browser: records every address the desktop is asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> requests;
public slots:
    void open(const QUrl &url) { requests << url; }
};

class AboutBoxTest : public QObject {
    Q_OBJECT

private:
    UrlRecorder recorder;
    std::unique_ptr<Forms> forms;
    TQuon *window = nullptr;
    TAboutBox *box = nullptr;

    void activateAboutCommand()
    {
        QMenuBar *bar = window->findChild<QMenuBar *>(QStringLiteral("MainMenu1"));
        QAction *n2 = window->findChild<QAction *>(QStringLiteral("N2"));
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(n2).center());
    }
    int visibleAboutBoxes()
    {
        int n = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            n += qobject_cast<TAboutBox *>(w) && w->isVisible();
        return n;
    }

    // Every scheme a request could use, the empty one included: an empty address must not
    // become a request at all.
    QStringList schemes() const
    {
        return {QString(), "http", "https", "file", QUrl(dravik::AuthorPageAddress()).scheme()};
    }
    QList<QUrl> expectedRequests(int count) const
    {
        return dravik::AuthorPageAddress().isEmpty() ? QList<QUrl>()
                                                     : QList<QUrl>(count, QUrl(dravik::AuthorPageAddress()));
    }

private slots:
    void initTestCase()
    {
        QuietOffscreenPlatformNotes();
        for (const QString &scheme : schemes())
            QDesktopServices::setUrlHandler(scheme, &recorder, "open");
    }
    void cleanupTestCase()
    {
        for (const QString &scheme : schemes())
            QDesktopServices::unsetUrlHandler(scheme);
    }
#ifdef ODD_AUTHOR_PAGE_TEST
    void addressReachesTheProgramUnchanged()
    {
        QCOMPARE(dravik::AuthorPageAddress(), QString::fromUtf8("https://example.test/a\"b\\c?q='x'&r=\u00fc#$(HOME)"));
    }
#endif
    void init()
    {
        recorder.requests.clear();
        forms = std::make_unique<Forms>();
        window = forms->window.get();
        box = forms->box.get();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window, kWindowSystemWait));
    }
    void cleanup() { forms.reset(); }

    void layout_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::newRow("Panel1") << "AboutBox" << QRect(8, 8, 129, 161) << "";
        QTest::newRow("ProgramIcon") << "Panel1" << QRect(8, 8, 33, 33) << "";
        QTest::newRow("ProductName") << "Panel1" << QRect(56, 8, 27, 13) << "Dravik";
        QTest::newRow("Version") << "Panel1" << QRect(56, 24, 53, 13) << QStringLiteral("Version ") + dravik::Version;
        QTest::newRow("Copyright") << "Panel1" << QRect(8, 48, 98, 13) << "© 2026 Kestrin";
        QTest::newRow("Comments")
            << "Panel1" << QRect(8, 64, 105, 65)
            << "Разработчик — Kestrin. Страница автора в сети открывается командой «О\u00A0авторе».";
        QTest::newRow("OKButton") << "AboutBox" << QRect(39, 140, 75, 25) << "OK";
    }
    void layout()
    {
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        activateAboutCommand(); // as drawn: the box settles its font when it first appears
        QVERIFY(QTest::qWaitForWindowExposed(box, kWindowSystemWait));
        QWidget *w = box->findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(w);
        QCOMPARE(w->parentWidget()->objectName(), parent);
        QVERIFY2(AtLayoutPlace(w, geometry), qPrintable(QDebug::toString(w->geometry())));
        if (auto *label = qobject_cast<QLabel *>(w)) {
            QCOMPARE(label->text(), text);
            // The caption fits its label in the font the box ended up with.
            const QRect needed = label->fontMetrics().boundingRect(QRect(QPoint(), w->size()),
                                                                   label->wordWrap() ? Qt::TextWordWrap : 0, text);
            QVERIFY2(needed.width() <= w->width() && needed.height() <= w->height(), qPrintable(text));
        }
        if (auto *button = qobject_cast<QPushButton *>(w))
            QCOMPARE(button->text(), text);
    }

    void boxProperties()
    {
        QCOMPARE(box->windowTitle(), QStringLiteral("About"));
        QCOMPARE(box->size(), QSize(141, 173));
        QCOMPARE(box->minimumSize(), box->maximumSize());
        const Qt::WindowFlags flags = box->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(!box->isModal());
        QVERIFY(box->findChild<QPushButton *>(QStringLiteral("OKButton"))->isDefault());
        QVERIFY(!box->isVisible()); // created hidden
        activateAboutCommand();
        QVERIFY(!box->findChild<QLabel *>(QStringLiteral("ProgramIcon"))->pixmap().isNull());
        // A close box and no window menu, whose title bar icon would cut the short title to "A…ut".
        QVERIFY(box->windowHandle()->flags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(box->windowHandle()->flags() & Qt::WindowSystemMenuHint));
    }

    // A dialog of the main window: kept above it, no taskbar entry of its own, and still
    // modeless, so both windows take input.
    void ownedByTheMainWindow()
    {
        QCOMPARE(box->parentWidget(), window);
        QCOMPARE(box->windowType(), Qt::Dialog);
        activateAboutCommand();
        QVERIFY(QTest::qWaitForWindowExposed(box, kWindowSystemWait));
        QCOMPARE(box->windowHandle()->transientParent(), window->windowHandle());
        QCOMPARE(box->windowModality(), Qt::NonModal);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void aboutCommandOpensThePageAndShowsOneBox()
    {
        activateAboutCommand();
        QVERIFY(QTest::qWaitForWindowExposed(box, kWindowSystemWait));
        activateAboutCommand();
        QCOMPARE(recorder.requests, expectedRequests(2));
        QCOMPARE(visibleAboutBoxes(), 1);
        const QPoint screenCentre = box->screen()->availableGeometry().center();
        QVERIFY2((box->geometry().center() - screenCentre).manhattanLength() <= 2, "centred on the screen");
    }

    void noAddressMeansNoRequest()
    {
        dravik::OpenAuthorPage(QString());
        QVERIFY(recorder.requests.isEmpty());
    }

    // The whole way by keyboard, each key going where the application sends it: the open
    // popup menu, else the focused widget.
    void keyboardReachesTheAboutCommand_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("focus");
        QTest::addRow("F10 Right Return from a field") << QList<int>{Qt::Key_F10, Qt::Key_Right, Qt::Key_Return} << "e";
        QTest::addRow("F10 Right Return from a button")
            << QList<int>{Qt::Key_F10, Qt::Key_Right, Qt::Key_Return} << "Button2";
        QTest::addRow("F10 Right Space") << QList<int>{Qt::Key_F10, Qt::Key_Right, Qt::Key_Space} << "Button3";
        QTest::addRow("F10 Left Enter (wrapping)") << QList<int>{Qt::Key_F10, Qt::Key_Left, Qt::Key_Enter} << "e";
    }
    void keyboardReachesTheAboutCommand()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, focus);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window, kWindowSystemWait));
        QWidget *start = window->findChild<QWidget *>(focus);
        start->setFocus(Qt::OtherFocusReason);
        const dravik::WeightTable weights = dravik::Weights;
        const int code = dravik::Code;
        QLineEdit *dec = window->findChild<QLineEdit *>(QStringLiteral("dec"));
        const QString decBefore = dec->text();
        for (const int key : keys) {
            QWidget *target = QApplication::activePopupWidget();
            if (!target)
                target = QApplication::focusWidget();
            QTest::keyClick(target, Qt::Key(key));
        }
        QTRY_VERIFY(box->isVisible());
        QCOMPARE(recorder.requests, expectedRequests(1));
        // Nothing in the window body took the keys.
        QCOMPARE(dravik::Weights, weights);
        QCOMPARE(dravik::Code, code);
        QCOMPARE(dec->text(), decBefore);
        // And the keyboard went back from the menu bar to where it was.
        QCOMPARE(window->focusWidget(), start);
    }

    // Leaving the menu bar by Escape leaves no title highlighted, and the keyboard where it was.
    void escapeLeavesNoTitleHighlighted_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addRow("F10 Escape Escape (the menu, then the bar)")
            << QList<int>{Qt::Key_F10, Qt::Key_Escape, Qt::Key_Escape};
        QTest::addRow("F10 Right Escape (a title without a menu)")
            << QList<int>{Qt::Key_F10, Qt::Key_Right, Qt::Key_Escape};
    }
    void escapeLeavesNoTitleHighlighted()
    {
        QFETCH(QList<int>, keys);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window, kWindowSystemWait));
        QWidget *start = window->findChild<QWidget *>(QStringLiteral("e"));
        start->setFocus(Qt::OtherFocusReason);
        auto *bar = window->findChild<QMenuBar *>(QStringLiteral("MainMenu1"));
        for (const int key : keys) {
            QWidget *target = QApplication::activePopupWidget();
            if (!target)
                target = QApplication::focusWidget();
            QTest::keyClick(target, Qt::Key(key));
        }
        QTRY_COMPARE(QApplication::focusWidget(), start);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QCOMPARE(bar->activeAction(), nullptr);
        QVERIFY(!box->isVisible());
    }

    // Down opens the highlighted title's menu; on «О авторе», a title with no menu, it opens
    // nothing and runs nothing: the command is Return's, Enter's or Space's.
    void downOnACommandTitleRunsNothing()
    {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window, kWindowSystemWait));
        QWidget *start = window->findChild<QWidget *>(QStringLiteral("e"));
        start->setFocus(Qt::OtherFocusReason);
        auto *bar = window->findChild<QMenuBar *>(QStringLiteral("MainMenu1"));
        QTest::keyClick(start, Qt::Key_F10);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(bar->activeAction(), window->findChild<QAction *>(QStringLiteral("N2")));
        QTest::keyClick(bar, Qt::Key_Down);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QVERIFY(!box->isVisible());
        QCOMPARE(recorder.requests, QList<QUrl>());
        QCOMPARE(window->focusWidget(), start);
    }

    // The menu bar took the keyboard while the About box had it, and the main window became
    // active with the bar focused (a click on a title, as some window managers order it):
    // leaving the bar keeps the keyboard in the main window, not in the box's button.
    void leavingTheMenuBarEntersNoOtherWindow()
    {
        box->ShowOrRaise();
        box->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(box, kWindowSystemWait));
        QTRY_VERIFY(box->isAncestorOf(QApplication::focusWidget()));
        auto *bar = window->findChild<QMenuBar *>(QStringLiteral("MainMenu1"));
        bar->setFocus(Qt::MenuBarFocusReason);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window, kWindowSystemWait));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(bar));
        QTest::keyClick(bar, Qt::Key_Escape);
        QVERIFY(QApplication::focusWidget() != bar);
        QVERIFY(window->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(QApplication::activeWindow(), window);
    }

    // Every size a window asks for is drawn from an image at least that large: 64 and 80
    // pixels at scale 2, not the 40-pixel one scaled up.
    void programIconIsSharpAtLargeSizes()
    {
        const QIcon icon = dravik::ApplicationIcon();
        for (const auto &[size, source] : {std::pair{64, 64}, {66, 128}, {80, 128}, {200, 256}}) {
            const QImage artwork = QImage(QStringLiteral(":/icons/dravik-%1.png").arg(source))
                                       .convertToFormat(QImage::Format_ARGB32_Premultiplied); // as a pixmap holds it
            QVERIFY2(!artwork.isNull(), "the artwork of that size is built in");
            const QImage expected = artwork.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                        .convertToFormat(QImage::Format_ARGB32);
            const QImage drawn = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(drawn.size(), expected.size());
            int worst = 0; // premultiplied storage may round a channel by one or two
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    const QColor a = drawn.pixelColor(x, y), b = expected.pixelColor(x, y);
                    worst = std::max({worst, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                      std::abs(a.blue() - b.blue()), std::abs(a.alpha() - b.alpha())});
                }
            QVERIFY2(worst <= 4, qPrintable(QStringLiteral("%1 px differs by %2").arg(size).arg(worst)));
        }
        // A window icon offers the sizes a window system may want at this scale, no larger:
        // X11 decodes every size offered when a window shows.
        const QList<QSize> offered = icon.availableSizes();
        QVERIFY(offered.contains(QSize(16, 16)) && offered.contains(QSize(64, 64)));
        QVERIFY(!offered.contains(QSize(128, 128)) && !offered.contains(QSize(256, 256)));
    }

    void enterPressesOkAndHidesTheBox()
    {
        QPointer<TAboutBox> alive = box;
        activateAboutCommand();
        box->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(box, kWindowSystemWait));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!box->isVisible());
        QVERIFY(alive);
        activateAboutCommand(); // and it comes back
        QVERIFY(box->isVisible());
        QTest::mouseClick(box->findChild<QPushButton *>(QStringLiteral("OKButton")), Qt::LeftButton);
        QVERIFY(!box->isVisible());
        activateAboutCommand();
        box->close(); // as the title-bar close box does
        QVERIFY(!box->isVisible() && alive);
    }

    void mainWindowIsUntouchedAndStaysUsable()
    {
        QTest::mouseClick(window->findChild<dravik::SegmentPanel *>(QStringLiteral("sb")), Qt::LeftButton);
        auto *field = window->findChild<QLineEdit *>(QStringLiteral("c"));
        field->setText(QStringLiteral("12"));
        activateAboutCommand();
        QVERIFY(box->isVisible());
        // Modeless: the main window takes clicks while the box is open.
        QTest::mouseClick(window->findChild<dravik::SegmentPanel *>(QStringLiteral("sc")), Qt::LeftButton);
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Button2")), Qt::LeftButton);
        QTest::mouseClick(box->findChild<QPushButton *>(QStringLiteral("OKButton")), Qt::LeftButton);
        QVERIFY(window->Segments().IsLit(dravik::Segment::b) && window->Segments().IsLit(dravik::Segment::c));
        QCOMPARE(field->text(), QStringLiteral("12"));
        QCOMPARE(window->findChild<QLineEdit *>(QStringLiteral("dec"))->text(), QStringLiteral("6"));
        QCOMPARE(dravik::Weights, dravik::kInitialWeights);
    }
};

QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
