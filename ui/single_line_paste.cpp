// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "ui/single_line_paste.h"

#include <QLineEdit>
#include <QObject>

#include <algorithm>

namespace dravik {

namespace {

// Remembers the field's text before each edit, to tell what an edit inserted.
class PasteFilter : public QObject {
public:
    explicit PasteFilter(QLineEdit *edit) : QObject(edit), edit_(edit), before_(edit->text())
    {
        connect(edit, &QLineEdit::textEdited, this, &PasteFilter::Edited);
        connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) { before_ = text; });
    }

private:
    void Edited(const QString &text)
    {
        if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
            return;
        // What is the same at both ends was there before; the rest is what came in.
        const qsizetype most = std::min(text.size(), before_.size());
        qsizetype head = 0;
        while (head < most && text[head] == before_[head])
            ++head;
        qsizetype tail = 0;
        while (tail < most - head && text[text.size() - 1 - tail] == before_[before_.size() - 1 - tail])
            ++tail;
        QString inserted = text.mid(head, text.size() - head - tail);
        const auto lineEnd =
            std::find_if(inserted.cbegin(), inserted.cend(), [](QChar c) { return c == u'\n' || c == u'\r'; });
        inserted.truncate(lineEnd - inserted.cbegin());
        edit_->setText(text.left(head) + inserted + text.right(tail));
        edit_->setCursorPosition(static_cast<int>(head + inserted.size()));
    }

    QLineEdit *edit_;
    QString before_;
};

} // namespace

void KeepFirstPastedLine(QLineEdit *edit) { new PasteFilter(edit); }

} // namespace dravik
