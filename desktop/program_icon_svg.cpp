/*
 * Builds the SVG text by string assembly: a header sized by the grid, then each shape turned into
 * a polygon element by helpers that format its points and colours.
 */
#include "desktop/program_icon_svg.h"

#include <QString>
#include <QStringList>

#include "ui/program_icon.h"

namespace vellorin::desktop {

namespace {

// Six significant digits, with a dot as decimal point in every locale, since a comma would split a
// coordinate: 10.6666667 gives 10.6667.
QString number(qreal value) {
    return QString::number(value, 'g', 6);
}

QString points(const QPolygonF& outline) {
    QStringList pairs;
    for (const QPointF& point : outline)
        pairs << number(point.x()) + QLatin1Char(',') + number(point.y());
    return pairs.join(QLatin1Char(' '));
}

QString polygonElement(const ui::IconShape& shape) {
    QString element = QStringLiteral("  <polygon points=\"%1\" fill=\"%2\"")
                          .arg(points(shape.outline), shape.fill.name(QColor::HexRgb));
    // An invalid edge colour means no outline; SVG draws no stroke unless one is named.
    if (shape.edge.isValid())
        element += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\" stroke-linejoin=\"bevel\"")
                       .arg(shape.edge.name(QColor::HexRgb), number(shape.edgeWidth));
    return element + QStringLiteral("/>\n");
}

}  // namespace

QByteArray programIconSvg() {
    const QString grid = QString::number(ui::kProgramIconGrid);
    // The single argument fills all four %1 places, so one user unit is one grid unit.
    QString svg = QStringLiteral(
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                      "viewBox=\"0 0 %1 %1\">\n")
                      .arg(grid);
    for (const ui::IconShape& shape : ui::programIconShapes())
        svg += polygonElement(shape);
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

}  // namespace vellorin::desktop
