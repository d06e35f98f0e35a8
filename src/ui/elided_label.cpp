/*
 * Shortens the text only while painting, measured anew against the label's present width.
 */
#include "ui/elided_label.h"

#include <QPainter>
#include <QStyle>

namespace vellorin::ui {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);  // a folder's name is never markup
}

QString ElidedLabel::shownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
}

void ElidedLabel::paintEvent(QPaintEvent* event) {
    // Draws the frame alone; QLabel's own handler would also paint the full text beneath the
    // shortened one.
    QFrame::paintEvent(event);
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), alignment(), palette(), isEnabled(),
                          shownText(), foregroundRole());
}

}  // namespace vellorin::ui
