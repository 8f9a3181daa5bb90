#include "design_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Room a control's frame and margins take from its text, in pixels.
constexpr int kButtonPadding = 8;
constexpr int kEditPadding = 8;
constexpr int kGroupTitlePadding = 16;

bool CaptionsFit(const QWidget *form, const QFont &font)
{
    const QFontMetrics fm(font);
    const auto fits = [&fm](const QString &text, int width) { return fm.horizontalAdvance(text) <= width; };
    for (const QLabel *label : form->findChildren<QLabel *>()) {
        if (label->wordWrap()) {
            const QRect box(0, 0, label->width(), 100000);
            if (fm.boundingRect(box, Qt::TextWordWrap, label->text()).height() > label->height())
                return false;
        } else if (!fits(label->text(), label->width())) {
            return false;
        }
    }
    for (const QPushButton *button : form->findChildren<QPushButton *>())
        if (!fits(button->text(), button->width() - kButtonPadding))
            return false;
    for (const QLineEdit *edit : form->findChildren<QLineEdit *>())
        if (!fits(edit->text(), edit->width() - kEditPadding))
            return false;
    for (const QGroupBox *group : form->findChildren<QGroupBox *>())
        if (!fits(group->title(), group->width() - kGroupTitlePadding))
            return false;
    return true;
}

} // namespace

void ApplyDesignFont(QWidget *form)
{
    QFont font = form->font();
    if (QFontInfo(font).family().compare(font.family(), Qt::CaseInsensitive) == 0)
        return; // the layout's own face is installed
    font.setFamilies(QFontDatabase::systemFont(QFontDatabase::GeneralFont).families());
    for (int stretch = 100; stretch > 50; stretch -= 5) {
        font.setStretch(stretch);
        if (CaptionsFit(form, font))
            break;
    }
    form->setFont(font);
}
