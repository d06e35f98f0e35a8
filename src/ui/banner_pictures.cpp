/*
 * Paints two fixed-size banners into pixmaps. Each public function hands its size, caption, letter
 * height and slant to one helper, which draws the panel first and the letters over it. A new
 * QPixmap holds undefined pixels, so the panel's fill has to cover the whole area before anything
 * else is drawn.
 */
#include "ui/banner_pictures.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "ui/dialog_font.h"

namespace vellorin::ui {

namespace {

constexpr int kBevel = 4;
constexpr int kTextMargin = 24;  // between the letters and each side of the panel

void drawBevelledPanel(QPainter& painter, const QRect& area) {
    painter.fillRect(area, QColor(0x2e, 0x8b, 0x3e));
    for (int i = 0; i < kBevel; ++i) {
        const QRect edge = area.adjusted(i, i, -i - 1, -i - 1);
        painter.setPen(QColor(0x9c, 0xe0, 0x9c));
        painter.drawLine(edge.topLeft(), edge.topRight());
        painter.drawLine(edge.topLeft(), edge.bottomLeft());
        // Drawn after the light lines, so the bottom-left and top-right corners, which both pairs
        // touch, end up dark.
        painter.setPen(QColor(0x10, 0x4a, 0x18));
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
    }
}

// Red letters with a dark outline, so they stand out on the green.
void drawRedText(QPainter& painter, const QRect& area, const QString& text, int pixelSize,
                 bool italic) {
    QFont font = designFont(8.0);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setItalic(italic);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    // Long captions shrink, short ones are never enlarged: in a 450-pixel panel the letters may
    // take 450 - 48 = 402 pixels, so a text 804 pixels wide is halved.
    const qreal scale = std::min(1.0, (area.width() - 2.0 * kTextMargin) / bounds.width());
    // The last call acts first: the text's centre moves to the origin, is scaled there, then goes
    // to the panel's centre. Mapping the path instead of scaling the painter keeps the outline 2
    // pixels wide.
    QTransform place;
    place.translate(area.center().x(), area.center().y());
    place.scale(scale, scale);
    place.translate(-bounds.center().x(), -bounds.center().y());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x40, 0x00, 0x00), 2.0));
    painter.setBrush(QColor(0xe0, 0x10, 0x10));
    painter.drawPath(place.map(path));
}

QPixmap banner(int width, int height, const QString& text, int pixelSize, bool italic) {
    QPixmap picture(width, height);
    QPainter painter(&picture);
    const QRect area(0, 0, width, height);
    drawBevelledPanel(painter, area);
    drawRedText(painter, area, text, pixelSize, italic);
    return picture;
}

}  // namespace

QPixmap topBannerPicture() {
    return banner(450, 120, "Tarnwick Vellorin", 54, false);
}

QPixmap bottomBannerPicture() {
    return banner(
        450, 100,
        QCoreApplication::translate("vellorin::ui::frmVellorin", "Stay in touch with your friends"),
        34, true);
}

}  // namespace vellorin::ui
