/*
 * Paints the program's name, centred and with an offset shadow, over a vertical red gradient into
 * a pixmap of the requested size.
 */
#include "ui/about_banner.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

#include "ui/dialog_font.h"

namespace vellorin::ui {

QPixmap aboutBannerPixmap(QSize size) {
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const QRectF area(QPointF(0, 0), QSizeF(size));
    QLinearGradient ground(area.topLeft(), area.bottomLeft());
    ground.setColorAt(0.0, QColor(214, 24, 24));
    ground.setColorAt(1.0, QColor(150, 0, 0));
    painter.fillRect(area, ground);

    QFont font = designFont(8.0);
    font.setBold(true);
    // Scales the letters with the banner: height 43 gives 26 pixels, 86 gives 52. Multiplying
    // first keeps the integer division from yielding 0, and qMax covers a height of 1, since a
    // pixel size must be positive.
    font.setPixelSize(qMax(1, size.height() * 26 / 43));
    painter.setFont(font);

    // A dark shadow under the light letters keeps them readable on the red.
    const QString name = QStringLiteral("Tarnwick Vellorin");
    painter.setPen(QColor(90, 0, 0));
    painter.drawText(area.translated(1.5, 1.5), Qt::AlignCenter, name);
    painter.setPen(QColor(255, 244, 224));
    painter.drawText(area, Qt::AlignCenter, name);
    return pixmap;
}

}  // namespace vellorin::ui
