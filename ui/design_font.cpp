// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "ui/design_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace dravik {

namespace {

// Room a control's frame and margins take from its text, in pixels.
constexpr int kButtonPadding = 8;
constexpr int kEditPadding = 8;
constexpr int kGroupTitlePadding = 16;

// The narrowest room, as a fraction of the text's width, over every caption of the form;
// 1 or more means everything fits.
double Fit(const QWidget *form, const QFont &font)
{
    const QFontMetrics fm(font);
    double fit = 1e9;
    const auto check = [&](const QString &text, int room) {
        const int width = fm.horizontalAdvance(text);
        if (width > 0)
            fit = std::min(fit, double(room) / width);
    };
    for (const QLabel *label : form->findChildren<QLabel *>()) {
        // Measured as the label lays its text out, side bearings included.
        const QRect box(0, 0, label->width(), 100000);
        const QRect needed = fm.boundingRect(box, label->wordWrap() ? Qt::TextWordWrap : 0, label->text());
        if (needed.isEmpty())
            continue;
        if (label->wordWrap()) {
            // Wrapped text grows in height as it narrows; the ratio of heights is estimate enough.
            fit = std::min(fit, double(label->height()) / needed.height());
        } else {
            fit = std::min(fit, double(label->width()) / needed.width());
        }
    }
    for (const QPushButton *button : form->findChildren<QPushButton *>())
        check(button->text(), button->width() - kButtonPadding);
    for (const QLineEdit *edit : form->findChildren<QLineEdit *>())
        check(edit->text(), edit->width() - kEditPadding);
    for (const QGroupBox *group : form->findChildren<QGroupBox *>())
        check(group->title(), group->width() - kGroupTitlePadding);
    return fit;
}

// Whether a line of the font is taller than some one-line label of the form.
bool TallerThanLabels(const QWidget *form, const QFont &font)
{
    const int height = QFontMetrics(font).height();
    for (const QLabel *label : form->findChildren<QLabel *>())
        if (!label->wordWrap() && !label->text().isEmpty() && height > label->height())
            return true;
    return false;
}

} // namespace

void FitFontToCaptions(QWidget *form, QFont font)
{
    // Condensing narrows a face but does not lower it: a face too tall for the one-line
    // labels is made smaller first.
    while (TallerThanLabels(form, font) && font.pointSizeF() > 6.0)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    // Widths scale with the stretch, so one measurement gives the stretch to try first;
    // each font tried costs a font engine, which is most of the start-up time spent here.
    double fit = Fit(form, font);
    // Keep the face that was measured and condense it; left free, the match may pick a
    // separate condensed face file, which costs its own mapped memory for no gain.
    font.setStyleName(QFontInfo(font).styleName());
    int stretch = 100;
    while (fit < 1.0 && stretch > 50) {
        stretch = std::max(50, std::min(stretch - 5, int(stretch * fit) / 5 * 5));
        font.setStretch(stretch);
        fit = Fit(form, font);
    }
    const QStringList desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont).families();
    if (fit < 1.0 && font.families() != desktop) {
        // A face that does not condense (a bitmap face, say): the desktop's face instead.
        font.setFamilies(desktop);
        font.setStyleName(QString());
        font.setStretch(QFont::Unstretched);
        FitFontToCaptions(form, font);
        return;
    }
    form->setFont(font);
}

QFont DesignFont()
{
    QFont font(QStringLiteral("MS Sans Serif"), 8);
    // Whatever stands in for a face is a sans serif, as the layouts are drawn for one.
    font.setStyleHint(QFont::SansSerif);
    if (!QFontDatabase::hasFamily(font.family()))
        font.setFamilies(QFontDatabase::systemFont(QFontDatabase::GeneralFont).families());
    return font;
}

} // namespace dravik
