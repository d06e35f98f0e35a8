#include "ui/program_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace vellorin::ui {

namespace {

// Drawn on a 32 x 32 grid and scaled, so every size shows the same picture.
void paintIcon(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);

    // The diskette's body with a cut corner at the top right.
    QPainterPath body;
    body.moveTo(2, 2);
    body.lineTo(26, 2);
    body.lineTo(30, 6);
    body.lineTo(30, 30);
    body.lineTo(2, 30);
    body.closeSubpath();
    painter.setPen(QPen(QColor(96, 0, 0), 1));
    painter.setBrush(QColor(200, 16, 16));
    painter.drawPath(body);

    // The metal shutter at the top.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(214, 214, 214));
    painter.drawRect(QRectF(8, 2.5, 15, 9));
    painter.setBrush(QColor(200, 16, 16));
    painter.drawRect(QRectF(17, 4, 3.5, 6));

    // The label with the "V".
    painter.setBrush(QColor(255, 250, 240));
    painter.drawRect(QRectF(6, 15, 20, 13));
    QPainterPath letter;
    letter.moveTo(9.5, 16.5);
    letter.lineTo(13, 16.5);
    letter.lineTo(16, 24);
    letter.lineTo(19, 16.5);
    letter.lineTo(22.5, 16.5);
    letter.lineTo(17.6, 27);
    letter.lineTo(14.4, 27);
    letter.closeSubpath();
    painter.setBrush(QColor(170, 0, 0));
    painter.drawPath(letter);
}

}  // namespace

QPixmap programIconPixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.scale(size / 32.0, size / 32.0);
    paintIcon(painter);
    return pixmap;
}

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addPixmap(programIconPixmap(size));
    return icon;
}

}  // namespace vellorin::ui
