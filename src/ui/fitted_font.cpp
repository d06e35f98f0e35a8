/*
 * Steps the font size of a group of controls down until every caption fits or the floor is
 * reached, then gives that size to all text of the same kind in the window. Each trial measures
 * copies of the fonts, so no widget changes before the size is settled.
 */
#include "ui/fitted_font.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace vellorin::ui {

namespace {

constexpr double kStep = 0.25;

// The room the style gives the text of a check box, option button or push button.
QRect buttonTextRoom(const QAbstractButton& button) {
    // initFrom copies only what any widget has, such as its rectangle and state; the text and icon
    // must be added by hand.
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    const QStyle& style = *button.style();
    if (qobject_cast<const QCheckBox*>(&button) != nullptr)
        return style.subElementRect(QStyle::SE_CheckBoxContents, &option, &button);
    if (qobject_cast<const QRadioButton*>(&button) != nullptr)
        return style.subElementRect(QStyle::SE_RadioButtonContents, &option, &button);
    const int margin = style.pixelMetric(QStyle::PM_ButtonMargin, &option, &button) +
                       2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button);
    // Splits an odd margin without losing a pixel: 9 takes 4 from the left and 5 from the right.
    return button.rect().adjusted(margin / 2, 0, -(margin - margin / 2), 0);
}

// One kind of text: the same face, weight, slant and size; an underline (a link) is no other kind.
bool sameKind(const QFont& a, const QFont& b) {
    return a.families() == b.families() && a.family() == b.family() && a.weight() == b.weight() &&
           a.italic() == b.italic() && a.pointSizeF() == b.pointSizeF();
}

bool labelFits(const QLabel& label, const QFontMetrics& metrics) {
    const QRect room = label.contentsRect();
    // A single line must not lose its descenders at the label's bottom edge either.
    if (!label.wordWrap())
        return metrics.horizontalAdvance(label.text()) <= room.width() &&
               metrics.height() <= room.height();
    // The result can outgrow the room: in height with too many lines, in width when a single word
    // is too long.
    const QRect needed = metrics.boundingRect(room, Qt::TextWordWrap, label.text());
    return needed.width() <= room.width() && needed.height() <= room.height();
}

}  // namespace

// "&File" gives "File" and "Save && Exit" gives "Save & Exit"; a lone "&" at the very end is kept.
QString drawnCaption(const QString& caption) {
    QString drawn;
    drawn.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;  // the marked letter, or the second of "&&"
        drawn += caption[i];
    }
    return drawn;
}

bool captionFits(const QWidget& control, const QFont& font) {
    const QFontMetrics metrics(font);
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text().isEmpty() || labelFits(*label, metrics);
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        const QString caption = drawnCaption(button->text());
        return caption.isEmpty() ||
               metrics.horizontalAdvance(caption) <= buttonTextRoom(*button).width();
    }
    // Other kinds of control count as fitting, so they never hold the shared size down.
    return true;
}

double sharedCaptionSize(const std::vector<QWidget*>& controls) {
    if (controls.empty())
        return 0.0;
    QFont font = controls.front()->font();
    const auto allFit = [&] {
        for (const QWidget* control : controls) {
            QFont own = control->font();
            // Only the size is shared: a bold control is still measured in its own bold face.
            own.setPointSizeF(font.pointSizeF());
            if (!captionFits(*control, own))
                return false;
        }
        return true;
    };
    // The floor is tested against the next size, so the result is not stepped below it, even if a
    // caption is still too long. From 8.25 the next trials are 8.0 and 7.75.
    while (!allFit() && font.pointSizeF() - kStep >= kSmallestCaptionPointSize)
        font.setPointSizeF(font.pointSizeF() - kStep);
    return font.pointSizeF();
}

void fitCaptionsTogether(QWidget& window, const std::vector<QWidget*>& controls) {
    if (controls.empty())
        return;
    // A copy, because the loop below may change the first control's own font while later widgets
    // are still compared with it.
    const QFont kind = controls.front()->font();
    const double size = sharedCaptionSize(controls);
    // An exact comparison is enough: when no step was taken, the size comes back unaltered.
    if (size == kind.pointSizeF())
        return;
    // findChildren leaves out the window itself, so it is put in first.
    std::vector<QWidget*> widgets{&window};
    for (QWidget* child : window.findChildren<QWidget*>())
        widgets.push_back(child);
    // Only fonts set on a widget itself: the others follow their parent's.
    for (QWidget* widget : widgets) {
        if (!widget->testAttribute(Qt::WA_SetFont) || !sameKind(widget->font(), kind))
            continue;
        QFont smaller = widget->font();
        smaller.setPointSizeF(size);
        widget->setFont(smaller);
    }
}

}  // namespace vellorin::ui
