// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "error_display.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "errors.h"

QString ErrorBoxText(const QString &message)
{
    // Compare the last code point, so a message ending in any non-ASCII letter gets its stop.
    if (message.isEmpty())
        return message;
    const QStringView last = QStringView(message).right(message.back().isLowSurrogate() ? 2 : 1);
    const char32_t code = last.toUcs4().value(0);
    return code > U'.' ? message + QLatin1Char('.') : message;
}

QString ShortenForBox(const QString &text)
{
    if (text.size() <= kBoxTextLimit)
        return text;
    // Keep both ends: the quoted text starts the message and its explanation ends it.
    const qsizetype keep = kBoxTextLimit / 2;
    qsizetype head = keep, tail = text.size() - keep;
    if (text.at(head - 1).isHighSurrogate())
        --head;
    if (text.at(tail).isLowSurrogate())
        ++tail;
    return text.left(head) + QChar(0x2026) + text.mid(tail);
}

void ShowError(const QString &message)
{
    const QPointer<QWidget> wasActive = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(),
                    ShortenForBox(ErrorBoxText(message)),
                    QMessageBox::Ok, wasActive);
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
        // Not one of ours: shown as an error with no text, as the design asks.
    }
    try {
        ShowError(message);
    } catch (...) {
        // Nothing sensible is left to show; the program carries on.
    }
}
