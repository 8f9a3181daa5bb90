// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "ui/single_line_paste.h"

#include <QEvent>
#include <QLineEdit>
#include <QObject>

#include <algorithm>

namespace dravik {

namespace {

// Remembers the field's text and selection before each input, to tell what an edit inserted:
// a paste replaces the selection (or goes in at the cursor).
class PasteFilter : public QObject {
public:
    explicit PasteFilter(QLineEdit *edit) : QObject(edit), edit_(edit), before_(edit->text())
    {
        connect(edit, &QLineEdit::textEdited, this, &PasteFilter::Edited);
        connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) { before_ = text; });
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
            Remember();
            break;
        case QEvent::DragMove:
        case QEvent::Drop: // a drop goes where it is dropped, not over the selection
            selected_ = false;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Remember()
    {
        before_ = edit_->text();
        selected_ = true;
        start_ = edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
        length_ = edit_->hasSelectedText() ? edit_->selectedText().size() : 0;
    }

    // The text that came in: between what stood before the selection and what after it, when
    // the edit replaced it; else what differs at both ends.
    QString Inserted(const QString &text, qsizetype &head, qsizetype &tail) const
    {
        const QString prefix = before_.left(start_);
        const QString suffix = before_.mid(start_ + length_);
        if (selected_ && text.size() >= prefix.size() + suffix.size() && text.startsWith(prefix) &&
            text.endsWith(suffix)) {
            head = prefix.size();
            tail = suffix.size();
        } else {
            const qsizetype most = std::min(text.size(), before_.size());
            head = 0;
            while (head < most && text[head] == before_[head])
                ++head;
            tail = 0;
            while (tail < most - head && text[text.size() - 1 - tail] == before_[before_.size() - 1 - tail])
                ++tail;
        }
        return text.mid(head, text.size() - head - tail);
    }

    void Edited(const QString &text)
    {
        if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
            return;
        qsizetype head = 0;
        qsizetype tail = 0;
        QString inserted = Inserted(text, head, tail);
        const auto lineEnd =
            std::find_if(inserted.cbegin(), inserted.cend(), [](QChar c) { return c == u'\n' || c == u'\r'; });
        inserted.truncate(lineEnd - inserted.cbegin());
        edit_->setText(text.left(head) + inserted + text.right(tail));
        edit_->setCursorPosition(static_cast<int>(head + inserted.size()));
    }

    QLineEdit *edit_;
    QString before_;
    bool selected_ = false; // before_ was taken with the selection below, at an input
    qsizetype start_ = 0;
    qsizetype length_ = 0;
};

} // namespace

void KeepFirstPastedLine(QLineEdit *edit) { new PasteFilter(edit); }

} // namespace dravik
