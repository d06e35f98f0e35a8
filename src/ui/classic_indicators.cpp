/*
 * Paints the check box and option button indicators with plain QPainter shapes, in colours taken
 * from the option's palette. Both functions centre a fixed-size square in the option's rectangle,
 * fill the field, draw a two-ring bevel around it and put the mark on last. The helpers choose
 * field and mark colours from the option's state, so both controls show it the same way. The
 * painter is saved first and restored last, which keeps pen, brush and render hint changes from
 * the caller.
 */
#include "ui/classic_indicators.h"

#include <QPainter>
#include <QPalette>
#include <QPolygon>
#include <QStyleOption>

namespace vellorin::ui {

namespace {

constexpr int kCheckBoxSize = 13;
constexpr int kOptionButtonSize = 12;

// A square of `size` at the centre of the option's rectangle.
QRect centredSquare(const QStyleOption& option, int size) {
    QRect square(0, 0, size, size);
    square.moveCenter(option.rect.center());
    return square;
}

bool fieldIsFace(const QStyleOption& option) {
    return !(option.state & QStyle::State_Enabled) || (option.state & QStyle::State_Sunken);
}

// Depends on the enabled state alone: a pressed control keeps the active text colour although its
// field takes the face colour.
QColor markColour(const QStyleOption& option) {
    return option.palette.color(
        option.state & QStyle::State_Enabled ? QPalette::Active : QPalette::Disabled,
        QPalette::Text);
}

}  // namespace

void drawClassicCheckBox(QPainter& painter, const QStyleOption& option) {
    const QRect box = centredSquare(option, kCheckBoxSize);
    const QPalette& colours = option.palette;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The inset of 2 leaves room for both bevel rings: 13 - 4 gives a field of 9 pixels.
    painter.fillRect(box.adjusted(2, 2, -2, -2),
                     colours.color(fieldIsFace(option) ? QPalette::Button : QPalette::Base));
    // The bevel: outer then inner edge, each top-left then bottom-right.
    const struct {
        int inset;
        QPalette::ColorRole topLeft, bottomRight;
    } edges[] = {{0, QPalette::Dark, QPalette::Light}, {1, QPalette::Shadow, QPalette::Midlight}};
    for (const auto& edge : edges) {
        const QRect r = box.adjusted(edge.inset, edge.inset, -edge.inset, -edge.inset);
        painter.setPen(colours.color(edge.topLeft));
        // The dark lines stop a pixel short, so the top-right and bottom-left corners belong to
        // the light edge.
        painter.drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
        painter.drawLine(r.topLeft(), r.bottomLeft() - QPoint(0, 1));
        painter.setPen(colours.color(edge.bottomRight));
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    }
    if (option.state & (QStyle::State_On | QStyle::State_NoChange)) {
        // The classic mark: a tick three pixels thick, seven wide.
        painter.setPen(markColour(option));
        // The same line drawn at three successive heights gives the thickness; it spans columns 3
        // to 9 and rows 3 to 9, inside the field's 2 to 10.
        for (int row = 0; row < 3; ++row) {
            const QPoint shift = box.topLeft() + QPoint(0, row);
            painter.drawPolyline(
                QPolygon({QPoint(3, 5) + shift, QPoint(5, 7) + shift, QPoint(9, 3) + shift}));
        }
    }
    painter.restore();
}

void drawClassicOptionButton(QPainter& painter, const QStyleOption& option) {
    const QRect circle = centredSquare(option, kOptionButtonSize);
    const QPalette& colours = option.palette;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.color(fieldIsFace(option) ? QPalette::Button : QPalette::Base));
    painter.drawEllipse(circle.adjusted(2, 2, -3, -3));
    painter.setBrush(Qt::NoBrush);
    // The bevel: the upper-left half of each ring in shadow, the lower-right half in light.
    const struct {
        int inset;
        QPalette::ColorRole upperLeft, lowerRight;
    } rings[] = {{0, QPalette::Dark, QPalette::Light}, {1, QPalette::Shadow, QPalette::Midlight}};
    for (const auto& ring : rings) {
        // A one-pixel pen covers one pixel more than the rectangle's size, hence the extra 1: a
        // width of 11 paints the 12-pixel outer ring.
        const QRect r = circle.adjusted(ring.inset, ring.inset, -ring.inset - 1, -ring.inset - 1);
        painter.setPen(colours.color(ring.upperLeft));
        // Angles are sixteenths of a degree, counter-clockwise from three o'clock: 45 to 225
        // passes over the top and left.
        painter.drawArc(r, 45 * 16, 180 * 16);
        painter.setPen(colours.color(ring.lowerRight));
        painter.drawArc(r, 225 * 16, 180 * 16);
    }
    if (option.state & QStyle::State_On) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(markColour(option));
        // Four pixels from offset 4 leave four on either side of the 12.
        painter.drawEllipse(QRect(circle.topLeft() + QPoint(4, 4), QSize(4, 4)));
    }
    painter.restore();
}

}  // namespace vellorin::ui
