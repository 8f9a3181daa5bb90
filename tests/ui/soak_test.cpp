// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

// Long use through the real widgets: random clicks, typing, applying and converting, with
// every conversion checked against a model kept here. Usage: soak_test [ACTIONS [SEED]]
#include <QApplication>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "core/segment_model.h"
#include "error_display/error_display.h"
#include "gui_test_support.h"
#include "parse_weight_reference.h"
#include "ui/about_box.h"
#include "ui/main_window.h"

namespace {

// Drives the two real windows with a seeded stream of random actions and compares what they show
// with a parallel model. main builds the windows, sets the global form pointers, then calls
// Soak::Step until it returns a fault text or the requested count is done. Each step acts on a
// widget by mouse or typing and updates the model alongside. Typed text reaches the model's
// weights only through Apply, and Convert computes from the weights last applied, so a
// disagreement left by one action may only show at a later one.
class NoBrowser : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl &) {}
};

// At least four digits, with no upper cut: 0xFF gives "0x00FF", 0x12345 gives "0x12345". toUpper
// also raises the prefix's x, so the prefix is put back afterwards.
QString ExpectedHex(std::uint32_t bits)
{
    return QStringLiteral("0x%1")
        .arg(bits, 4, 16, QLatin1Char('0'))
        .toUpper()
        .replace(QLatin1String("0X"), QLatin1String("0x"));
}

// Only the low 16 bits are shown: 5 gives 0b0000000000000101, and 65536 gives sixteen zeros
// although its hex form is 0x10000.
QString ExpectedBin(std::uint32_t bits) { return QStringLiteral("0b%1").arg(bits & 0xFFFFu, 16, 2, QLatin1Char('0')); }

class Soak {
public:
    Soak(TQuon &window, TAboutBox &about, std::uint64_t seed) : window_(window), about_(about), rng_(seed)
    {
        for (int i = 0; i < 8; ++i) {
            panels_[i] = window.findChild<dravik::SegmentPanel *>(QStringLiteral("s") + QChar('a' + i));
            fields_[i] = window.findChild<QLineEdit *>(QString(QChar('a' + i)));
            // The model starts from the text the form opens with, so an Apply that comes before
            // any typing is predicted too.
            texts_[i] = fields_[i]->text();
        }
        for (const char *name : {"Button1", "Button2", "Button3", "Button4"})
            buttons_.push_back(window.findChild<QPushButton *>(QString::fromLatin1(name)));
    }

    // Returns an empty string while all is well, else what went wrong.
    QString Step()
    {
        // Out of 100 rolls: 40 toggle a segment, 20 type, 10 apply, 17 convert, 4 clear all
        // segments, 4 light all, 5 visit the About box.
        const int roll = Pick(100);
        if (roll < 40) {
            const int i = Pick(8);
            QTest::mouseClick(panels_[i], Qt::LeftButton);
            lit_[i] = !lit_[i];
            if (panels_[i]->IsLit() != lit_[i])
                return QStringLiteral("panel %1 did not toggle").arg(i);
        } else if (roll < 60) {
            Type(Pick(8), RandomText());
        } else if (roll < 70) {
            return Apply();
        } else if (roll < 87) {
            return Convert();
        } else if (roll < 91) {
            QTest::mouseClick(buttons_[2], Qt::LeftButton);
            // Not compared here: a panel left in the wrong state shows up at its next toggle or at
            // a later Convert.
            lit_.fill(false);
        } else if (roll < 95) {
            QTest::mouseClick(buttons_[3], Qt::LeftButton);
            lit_.fill(true);
        } else {
            return AboutRoundTrip();
        }
        return {};
    }

private:
    // Uniform over 0 to n - 1, so n must be at least 1.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    QString RandomText()
    {
        static const QStringList pieces{"0",          "1",        "7",   "9",   "42", "65536",  "-",     "+",
                                        "$",          "x",        "0x",  "FF",  "ff", " ",      "  ",    "2147483647",
                                        "2147483648", "80000000", "1e3", "<b>", "ж",  "\u200F", "\u0301"};
        switch (Pick(4)) {
        case 0:
            return QString::number(static_cast<qint32>(rng_()));
        case 1:
            return QStringLiteral("$%1").arg(static_cast<quint32>(rng_()), 0, 16);
        // Cases 2 and 3, half of all texts: zero to four pieces joined, so the empty text occurs
        // as well as mixtures such as "-" followed by "42".
        default: {
            QString text;
            for (int n = Pick(5); n > 0; --n)
                text += pieces[Pick(pieces.size())];
            return text;
        }
        }
    }

    void Type(int i, const QString &text)
    {
        TypeInto(fields_[i], text);
        texts_[i] = text;
    }

    QString Apply()
    {
        QString failing;
        bool fails = false;
        // Fields are read in order up to the first refused one. If the third is refused, the first
        // two weights are already replaced and the other six keep their old values; the form must
        // end up the same.
        for (int i = 0; i < 8 && !fails; ++i) {
            const auto ref = dravik::testing::ReferenceParseWeight(texts_[i].toStdString());
            if (ref.accepted)
                weights_[i] = static_cast<std::int32_t>(ref.value);
            else {
                fails = true;
                failing = texts_[i];
            }
        }
        const SeenBox box = DismissBoxDuring([&] { QTest::mouseClick(buttons_[0], Qt::LeftButton); });
        // Checked both ways: a missing box is a fault, and so is one that was not called for.
        if (box.shown != fails)
            return QStringLiteral("error box %1 expected").arg(fails ? "" : "not");
        if (fails &&
            box.text != dravik::ErrorBoxText(QStringLiteral("'%1' is not a valid integer value.").arg(failing)))
            return QStringLiteral("error box said: ") + box.text;
        // Compared after a refused field as well, which covers the partly applied table.
        if (dravik::Weights != weights_)
            return QStringLiteral("applied weights differ from the model");
        return {};
    }

    QString Convert()
    {
        std::uint32_t bits = 0;
        for (int i = 0; i < 8; ++i)
            if (lit_[i])
                bits |= static_cast<std::uint32_t>(weights_[i]);
        QTest::mouseClick(buttons_[1], Qt::LeftButton);
        const QString dec = window_.findChild<QLineEdit *>(QStringLiteral("dec"))->text();
        const QString hex = window_.findChild<QLineEdit *>(QStringLiteral("hexh"))->text();
        const QString bin = window_.findChild<QLineEdit *>(QStringLiteral("bin"))->text();
        // The decimal field is signed, the others are not: with all 32 bits set it reads -1 beside
        // 0xFFFFFFFF and sixteen binary ones.
        if (dec != QString::number(static_cast<qint32>(bits)) || hex != ExpectedHex(bits) || bin != ExpectedBin(bits))
            return QStringLiteral("convert showed %1 %2 %3 for %4").arg(dec, hex, bin).arg(bits);
        return {};
    }

    QString AboutRoundTrip()
    {
        QMenuBar *bar = window_.findChild<QMenuBar *>(QStringLiteral("MainMenu1"));
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(window_.findChild<QAction *>(QStringLiteral("N2"))).center());
        // Read straight after the click with no waiting, so the box must be shown before the click
        // returns.
        if (!about_.isVisible())
            return QStringLiteral("About box not shown");
        QTest::mouseClick(about_.findChild<QPushButton *>(QStringLiteral("OKButton")), Qt::LeftButton);
        return about_.isVisible() ? QStringLiteral("About box not hidden") : QString();
    }

    TQuon &window_;
    TAboutBox &about_;
    std::mt19937_64 rng_;
    std::array<dravik::SegmentPanel *, 8> panels_{};
    std::array<QLineEdit *, 8> fields_{};
    // In the order Button1 to Button4: apply, convert, clear all, light all.
    QList<QPushButton *> buttons_;
    std::array<QString, 8> texts_;
    // All dark at the start, which the newly built window must match.
    std::array<bool, 8> lit_{};
    dravik::WeightTable weights_ = dravik::kInitialWeights;
};

} // namespace

namespace {

// The offscreen platform warns on every raise(); a long run would drown in it.
void QuietHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        std::fprintf(stderr, "%d: %s\n", int(type), qPrintable(message));
}

} // namespace

int main(int argc, char *argv[])
{
    // Installed before QApplication is built, so messages from its start-up pass through the
    // filter too.
    qInstallMessageHandler(QuietHandler);
    QApplication app(argc, argv);
    const long actions = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 100000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20261215;
    NoBrowser noBrowser;
    // QDesktopServices now hands addresses of this scheme to noBrowser's slot instead of the
    // desktop.
    QDesktopServices::setUrlHandler(QUrl(dravik::AuthorPageAddress()).scheme(), &noBrowser, "open");

    TQuon window;
    TAboutBox about;
    Quon = &window;
    AboutBox = &about;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, kWindowSystemWait)) {
        std::puts("0 passed, 1 failed: the window was not exposed");
        return 1;
    }
    Soak soak(window, about, seed);
    for (long n = 0; n < actions; ++n) {
        const QString fault = soak.Step();
        // The run ends at the first fault, since model and widgets no longer agree after it. The
        // printed action number counts from 0.
        if (!fault.isEmpty()) {
            std::printf("action %ld (seed %llu): %s\n0 passed, 1 failed\n", n, static_cast<unsigned long long>(seed),
                        qPrintable(fault));
            QDesktopServices::unsetUrlHandler(QUrl(dravik::AuthorPageAddress()).scheme());
            return 1;
        }
    }
    std::printf("%ld actions with seed %llu, no fault\n1 passed, 0 failed\n", actions,
                static_cast<unsigned long long>(seed));
    Quon = nullptr;
    AboutBox = nullptr;
    // noBrowser is a local, so its registration is removed while it still exists.
    QDesktopServices::unsetUrlHandler(QUrl(dravik::AuthorPageAddress()).scheme());
    return 0;
}

#include "soak_test.moc"
