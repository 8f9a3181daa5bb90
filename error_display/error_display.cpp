// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "error_display/error_display.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTextBoundaryFinder>

#include "core/box_text.h"
#include "core/errors.h"

#include <algorithm>
#include <vector>

namespace dravik {

QString ErrorBoxText(const QString &message) { return QString::fromStdString(BoxText(message.toStdString())); }

QString ShortenForBox(const QString &text)
{
    // Counted in characters as a reader sees them (grapheme clusters), as the page counts them:
    // a cut never halves a surrogate pair or parts an accent from its letter.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    std::vector<qsizetype> boundaries{0};
    for (qsizetype at = graphemes.toNextBoundary(); at != -1; at = graphemes.toNextBoundary())
        boundaries.push_back(at);
    const auto count = static_cast<qsizetype>(boundaries.size()) - 1;
    if (count <= kBoxTextLimit)
        return text;
    // Keep both ends: the quoted text starts the message and its explanation ends it.
    const qsizetype keep = kBoxTextLimit / 2;
    const qsizetype head = boundaries[static_cast<std::size_t>(keep)];
    const qsizetype tail = boundaries[static_cast<std::size_t>(count - keep)];
    return text.left(head) + QChar(0x2026) + text.mid(tail);
}

namespace {
// The part of the error box's width that its icon and margins take.
constexpr int kBoxIconAllowance = 120;
} // namespace

QString ElideForBox(const QString &text, const QFontMetrics &metrics, int width, int widest)
{
    // Text that wraps into a few lines, no word wider than the box can grow, is shown whole;
    // a word wider than `width` widens the lines it wraps at.
    widest = std::max(widest, width);
    const QRect narrow = metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text);
    const int lines = std::min(std::max(narrow.width(), width), widest);
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, lines, 1 << 20), Qt::TextWordWrap, text);
    if (wrapped.width() <= lines && wrapped.height() <= kBoxMaxLines * metrics.lineSpacing())
        return text;
    width = widest;
    // Cut only between whole characters (no half surrogate pair, no lone accent).
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    const QString ellipsis(QChar(0x2026));
    // The end first, up to two thirds of the room: a quoted text's last characters and the
    // explanation after it. The explanation is kept whole however wide the face, and the
    // quoted text keeps at least its last character and its first, so that both ends of what
    // was typed show. Then as much of the start as still fits.
    const qsizetype closingQuote = text.lastIndexOf(QLatin1Char('\''));
    const qsizetype keep = closingQuote > 0 ? closingQuote : text.size();
    const int explanation = metrics.horizontalAdvance(text.mid(keep));
    const int endRoom = std::max(width * 2 / 3, explanation + (width - explanation) / 2);
    qsizetype tail = text.size();
    graphemes.toEnd();
    for (qsizetype at = graphemes.toPreviousBoundary(); at > 0; at = graphemes.toPreviousBoundary()) {
        if (at < keep && tail < keep && metrics.horizontalAdvance(text.mid(at)) > endRoom)
            break;
        tail = at;
    }
    const QString end = ellipsis + text.mid(tail);
    qsizetype head = 0;
    int taken = 0; // graphemes of the start: the opening quote and the first character at least
    graphemes.toStart();
    for (qsizetype at = graphemes.toNextBoundary(); at > 0 && at < tail; at = graphemes.toNextBoundary()) {
        if (taken >= 2 && metrics.horizontalAdvance(text.left(at) + end) > width)
            break;
        head = at;
        ++taken;
    }
    return text.left(head) + end;
}

BoxWidths ErrorBoxWidths(int across)
{
    const int width = std::min(across / 2, 500) - kBoxIconAllowance;
    const int widest = (across <= 1024 ? across : std::min(across - 480, 1000)) - kBoxIconAllowance;
    return {width, widest};
}

void ShowError(const QString &message)
{
    const QPointer<QWidget> wasActive = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), QString(), QMessageBox::Ok, wasActive);
    const QScreen *screen = wasActive ? wasActive->screen() : QGuiApplication::primaryScreen();
    const BoxWidths widths = ErrorBoxWidths(screen ? screen->availableGeometry().width() : 1000);
    box.setText(ElideForBox(ShortenForBox(ErrorBoxText(message)), box.fontMetrics(), widths.width, widths.widest));
    // The text holds what the user typed: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    // Hand the focus back to the window the user was working in.
    if (wasActive && wasActive->isVisible())
        wasActive->activateWindow();
}

void ShowError(std::exception_ptr error)
{
    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const dravik::EAbort &) {
        return;
    } catch (const dravik::Exception &e) {
        message = QString::fromStdString(e.Message());
    } catch (...) {
        // Not one of ours: its text means nothing to the user, so the box shows none.
    }
    try {
        ShowError(message);
    } catch (...) {
        // Nothing sensible is left to show; the program carries on.
    }
}

} // namespace dravik
