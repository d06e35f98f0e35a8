#include "ui/windows_frame.h"

#include <QPainter>
#include <QStyle>

#include "ui/fitted_font.h"

namespace vellorin::ui {

namespace {

// The caption starts this far from the frame's left edge, with a pixel of ground either side.
constexpr int kCaptionIndent = 8;
constexpr int kCaptionGround = 1;

}  // namespace

WindowsFrame::WindowsFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {
    // The frame draws its own border; the style adds no margins of its own around the contents.
    setFlat(true);
}

int WindowsFrame::borderTop() const {
    return fontMetrics().height() / 2 - 1;
}

QRect WindowsFrame::captionRect() const {
    const QString caption = drawnCaption(title());
    if (caption.isEmpty())
        return {};
    return {kCaptionIndent, 0, fontMetrics().horizontalAdvance(caption), fontMetrics().height()};
}

void WindowsFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int top = borderTop();
    const QRect outer(0, top, width() - 1, height() - top - 1);
    // The etched edge: the shadow rectangle, and the light one a pixel further in and down.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(outer.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(outer.adjusted(1, 1, 0, 0));

    const QRect caption = captionRect();
    if (caption.isEmpty())
        return;
    painter.fillRect(caption.adjusted(-kCaptionGround, 0, kCaptionGround, 0),
                     palette().brush(backgroundRole()));
    style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic,
                          palette(), isEnabled(), title(), QPalette::WindowText);
}

}  // namespace vellorin::ui
