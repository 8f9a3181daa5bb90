// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "ui/design_font.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRawFont>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace dravik {

namespace {

// A field's text is inset from its contents by a margin each side, and the cursor at its
// end takes a pixel.
constexpr int kEditTextInset = 2 * 2 + 1;

// How much of its control's room a caption takes in `font`: at most 1 means it fits.
// Nothing for a widget that shows no caption of its own.
std::optional<double> Share(const QWidget *control, const QFont &font)
{
    const QFontMetrics fm(font);
    const auto share = [](int needed, int room) -> std::optional<double> {
        if (needed <= 0)
            return std::nullopt;
        return double(needed) / std::max(1, room);
    };
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        // Measured as the label lays its text out, side bearings included.
        const QRect box(0, 0, label->width(), 100000);
        const QRect needed = fm.boundingRect(box, label->wordWrap() ? Qt::TextWordWrap : 0, label->text());
        if (needed.isEmpty())
            return std::nullopt;
        // Wrapped text grows in height as it narrows; the ratio of heights is estimate enough.
        return label->wordWrap() ? share(needed.height(), label->height()) : share(needed.width(), label->width());
    }
    // The rest as their style lays them out.
    const QStyle *style = control->style();
    if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.fontMetrics = fm;
        option.text = button->text();
        const QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return share(fm.size(Qt::TextShowMnemonic, button->text()).width(), room.width());
    }
    if (const auto *edit = qobject_cast<const QLineEdit *>(control)) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.fontMetrics = fm;
        option.lineWidth = edit->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QRect room = style->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        return share(fm.horizontalAdvance(edit->text()), room.width() - kEditTextInset);
    }
    if (const auto *group = qobject_cast<const QGroupBox *>(control)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.fontMetrics = fm;
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect title = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        return share(title.width(), group->width() - title.left());
    }
    return std::nullopt;
}

// The text a control shows of its own: a caption, a field's text, a menu's commands.
QString Caption(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (const auto *group = qobject_cast<const QGroupBox *>(control))
        return group->title();
    QString commands;
    if (qobject_cast<const QMenuBar *>(control) || qobject_cast<const QMenu *>(control))
        for (const QAction *action : control->actions())
            commands += action->text();
    return commands;
}

// The writing system a letter belongs to, for the alphabets the captions are written in.
std::optional<QFontDatabase::WritingSystem> WritingSystemOf(char32_t character)
{
    switch (QChar::script(character)) {
    case QChar::Script_Latin:
        return QFontDatabase::Latin;
    case QChar::Script_Cyrillic:
        return QFontDatabase::Cyrillic;
    case QChar::Script_Greek:
        return QFontDatabase::Greek;
    default:
        return std::nullopt;
    }
}

// Whether the face itself has every character the form shows. A face without some borrows
// them from others, one by one, which mixes faces within a word; a bitmap face made for one
// code page may even draw other letters in their place (a Western face with Russian
// captions on Windows), so its alphabets count too.
bool HasEveryCharacter(const QWidget *form, const QFont &font)
{
    // The face alone: the font's own lookup would count the faces it borrows from.
    const QRawFont face = QRawFont::fromFont(font);
    const QList<QFontDatabase::WritingSystem> alphabets = QFontDatabase::writingSystems(QFontInfo(font).family());
    for (const QWidget *control : form->findChildren<QWidget *>()) {
        for (const char32_t character : Caption(control).toUcs4()) {
            if (QChar::isSpace(character))
                continue;
            const std::optional<QFontDatabase::WritingSystem> alphabet = WritingSystemOf(character);
            if (!face.supportsCharacter(character) || (alphabet && !alphabets.contains(*alphabet)))
                return false;
        }
    }
    return true;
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

// Whether `wider` is free room of the label's parent: inside it and clear of the others.
bool IsFreeRoom(const QLabel *label, const QRect &wider)
{
    const QWidget *parent = label->parentWidget();
    const auto *frame = qobject_cast<const QFrame *>(parent);
    if (!(frame ? frame->contentsRect() : parent->rect()).contains(wider))
        return false;
    for (const QWidget *sibling : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (sibling != label && !sibling->isWindow() && sibling->geometry().intersects(wider))
            return false;
    return true;
}

// Widens a label into free room of its parent, on the side its alignment leaves open, until
// its caption fits in `font`; false if the room is not there.
bool GrowIntoFreeRoom(QLabel *label, const QFont &font)
{
    if (!label->parentWidget())
        return false;
    const QFontMetrics fm(font);
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    for (int extra = 1;; ++extra) {
        QRect wider = label->geometry();
        if (align & Qt::AlignRight)
            wider.setLeft(wider.left() - extra);
        else if (align & Qt::AlignHCenter)
            wider.adjust(-extra / 2, 0, extra - extra / 2, 0);
        else
            wider.setRight(wider.right() + extra);
        if (!IsFreeRoom(label, wider))
            return false;
        const QRect box(0, 0, wider.width(), 100000);
        const QRect needed = fm.boundingRect(box, label->wordWrap() ? Qt::TextWordWrap : 0, label->text());
        if (needed.width() <= wider.width() && needed.height() <= wider.height()) {
            label->setGeometry(wider);
            return true;
        }
    }
}

// Gives `control` the widest width of `font` at which its caption fits; false if none does.
// A bitmap face is not condensed: squeezed, its pixels smear.
bool FitControl(QWidget *control, double share, const QFont &font, bool condensable)
{
    if (auto *label = qobject_cast<QLabel *>(control); label && GrowIntoFreeRoom(label, font))
        return true;
    if (!condensable)
        return false;
    // Each narrower width keeps the face that was measured; left free, the match may pick a
    // separate condensed face file, which costs its own mapped memory for no gain.
    const QString styleName = QFontInfo(font).styleName();
    const auto narrowerAt = [&](int stretch) {
        QFont narrower = font;
        narrower.setStyleName(styleName);
        narrower.setStretch(stretch);
        return narrower;
    };
    const auto fitsAt = [&](int stretch) { return Share(control, narrowerAt(stretch)).value_or(0) <= 1.0; };
    // Widths scale with the stretch, roughly (hinting rounds each glyph), so the share gives
    // the width to try first: from there down to the first that fits, then up while a wider
    // one still fits. Each width tried costs a font engine. A wrapped text's height does not
    // scale so: it starts from the widest.
    int stretch = 100 - kStretchStep;
    if (const auto *label = qobject_cast<QLabel *>(control); !label || !label->wordWrap())
        stretch = std::min(stretch, int(100 / share) / kStretchStep * kStretchStep);
    const std::optional<int> widest = WidestFittingStretch(stretch, fitsAt);
    if (!widest)
        return false;
    control->setFont(narrowerAt(*widest));
    return true;
}

// The layouts' size and width, in `families`.
QFont AtDesignSize(const QStringList &families)
{
    QFont font(families.value(0), 8);
    font.setFamilies(families);
    // Unstretched as the fitting leaves it, so that the engines the controls load while the
    // form is built are the ones it keeps.
    font.setStretch(QFont::Unstretched);
    // Whatever stands in for a face is a sans serif, as the layouts are drawn for one.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// The face the desktop's font stands for, by its own name: an alias (such as "Sans Serif")
// sends each size, width and script of it through the font configuration's fallback search.
// It is looked up at the layouts' size, so that the font loaded to find it is the very one
// the forms then draw with, not one more at the desktop's own size.
QStringList DesktopFamilies()
{
    static const QStringList families{
        QFontInfo(AtDesignSize({QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()})).family()};
    return families;
}

bool DrawnAtItsSize(const QFont &font)
{
    const QFontInfo info(font);
    if (QFontDatabase::isSmoothlyScalable(info.family(), info.styleName()))
        return true;
    // A bitmap face: the toolkit draws the strike it picks for the logical size, unscaled, so
    // at any scale but 1 the letters come out small and spread apart. At scale 1, a strike
    // near the size: bitmap faces are labelled by their em or by their cell height, about a
    // quarter apart, so that much is allowed.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    const double ratio = screen ? screen->devicePixelRatio() : 1.0;
    if (!qFuzzyCompare(ratio, 1.0))
        return false;
    const double needed = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * dpi / 72.0;
    return std::abs(info.pixelSize() - needed) <= needed / 4;
}

} // namespace

std::optional<int> WidestFittingStretch(int first, const std::function<bool(int)> &fits)
{
    int stretch = first;
    while (stretch >= kNarrowestStretch && !fits(stretch))
        stretch -= kStretchStep;
    if (stretch < kNarrowestStretch)
        return std::nullopt;
    while (stretch + kStretchStep < 100 && fits(stretch + kStretchStep))
        stretch += kStretchStep;
    return stretch;
}

void FitFontToCaptions(QWidget *form, QFont font)
{
    // Condensing narrows a face but does not lower it: a face too tall for the one-line
    // labels is made smaller first.
    while (TallerThanLabels(form, font) && font.pointSizeF() > 6.0)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    // The stretch is set explicitly, so that the controls inside a condensed group can be
    // given the full width back below.
    font.setStretch(QFont::Unstretched);
    const QFontInfo face(font);
    const bool condensable = QFontDatabase::isSmoothlyScalable(face.family(), face.styleName());

    // The desktop's face is the last resort: it is fitted as well as it goes.
    const QStringList desktop = DesktopFamilies();
    const bool lastResort = font.families() == desktop;
    std::vector<std::pair<QWidget *, QRect>> fitted; // and where each stood
    bool fits = lastResort || HasEveryCharacter(form, font);
    for (QWidget *control : form->findChildren<QWidget *>()) {
        if (!fits && !lastResort)
            break;
        const std::optional<double> share = Share(control, font);
        if (!share || *share <= 1.0)
            continue;
        const QRect before = control->geometry();
        if (FitControl(control, *share, font, condensable))
            fitted.emplace_back(control, before);
        else
            fits = false;
    }
    if (!fits && !lastResort) {
        // A face that lacks characters, or does not condense enough: the desktop's face instead.
        for (const auto &[control, before] : fitted) {
            control->setFont(QFont());
            control->setGeometry(before);
        }
        font.setFamilies(desktop);
        FitFontToCaptions(form, font);
        return;
    }
    form->setFont(font);
    // A group's narrower title does not pass to the controls inside it.
    for (const auto &[control, before] : fitted)
        if (qobject_cast<QGroupBox *>(control))
            for (QWidget *inside : control->findChildren<QWidget *>())
                if (!inside->testAttribute(Qt::WA_SetFont))
                    inside->setFont(font);
}

QFont DesignFont()
{
    // The face is chosen once for both forms; only the choice is kept, not a font that has
    // loaded engines, which must not outlive the application.
    static const QStringList families = [] {
        QFont font(QStringLiteral("MS Sans Serif"), 8);
        // Looked up by its own name only: asking the font database whether it has a family
        // also asks the font configuration what else the name may stand for, and listing the
        // families reads every face's styles; either takes a third of the start-up.
        const bool present = !QFontDatabase::styles(font.family()).isEmpty();
        // The face only where it is drawn at its size: a bitmap face at a scale it has no
        // strike for is drawn small with wide gaps.
        if (!present || !DrawnAtItsSize(font))
            return DesktopFamilies();
        return font.families();
    }();
    return AtDesignSize(families);
}

} // namespace dravik
