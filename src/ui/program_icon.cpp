/*
 * Paints the program's icon at a requested size from one list of shapes. programIconPixmap and
 * programIconImage each clear a surface and hand it to paintAt, which scales the 32-unit grid to
 * the surface and lets paintIcon draw the shapes in list order; programIcon collects three such
 * pixmaps.
 */
#include "ui/program_icon.h"

#include <QImage>
#include <QPainter>
#include <QPen>

namespace vellorin::ui {

namespace {

QPolygonF rectangle(qreal left, qreal top, qreal width, qreal height) {
    return QPolygonF(QRectF(left, top, width, height));
}

// Order matters, since a later shape covers those before it: the red slot (17 to 20.5 across)
// would vanish if it came before the shutter (8 to 23).
std::vector<IconShape> makeShapes() {
    const QColor diskRed(200, 16, 16);
    return {
        // The diskette's body with a cut corner at the top right.
        {QPolygonF({{2, 2}, {26, 2}, {30, 6}, {30, 30}, {2, 30}}), diskRed, QColor(96, 0, 0), 1},
        // The metal shutter at the top, with its window.
        {rectangle(8, 2.5, 15, 9), QColor(214, 214, 214), {}, 0},
        {rectangle(17, 4, 3.5, 6), diskRed, {}, 0},
        // The label with the "V".
        {rectangle(6, 15, 20, 13), QColor(255, 250, 240), {}, 0},
        {QPolygonF(
             {{9.5, 16.5}, {13, 16.5}, {16, 24}, {19, 16.5}, {22.5, 16.5}, {17.6, 27}, {14.4, 27}}),
         QColor(170, 0, 0),
         {},
         0},
    };
}

void paintIcon(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    for (const IconShape& shape : programIconShapes()) {
        // Without NoPen here, a shape with no edge would keep the previous shape's pen.
        painter.setPen(shape.edge.isValid() ? QPen(shape.edge, shape.edgeWidth) : QPen(Qt::NoPen));
        painter.setBrush(shape.fill);
        painter.drawPolygon(shape.outline);
    }
}

void paintAt(QPaintDevice& device, int size) {
    QPainter painter(&device);
    // The cast keeps the division from truncating: at size 16 the factor is 0.5, where integers
    // would give 0.
    painter.scale(size / qreal(kProgramIconGrid), size / qreal(kProgramIconGrid));
    paintIcon(painter);
}

}  // namespace

const std::vector<IconShape>& programIconShapes() {
    static const std::vector<IconShape> shapes = makeShapes();
    return shapes;
}

QPixmap programIconPixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    paintAt(pixmap, size);
    return pixmap;
}

QImage programIconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new image holds undefined pixels until it is filled.
    image.fill(Qt::transparent);
    paintAt(image, size);
    return image;
}

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addPixmap(programIconPixmap(size));
    return icon;
}

}  // namespace vellorin::ui
