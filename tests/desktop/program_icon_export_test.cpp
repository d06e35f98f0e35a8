// The icon theme's pictures as the build rendered them: every size is the program's own drawing
// pixel for pixel, and the SVG holds the same outlines in the same colours.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QXmlStreamReader>
#include <string>
#include <vector>

#include "desktop/program_icon_svg.h"
#include "ui/program_icon.h"

namespace vellorin::desktop {
namespace {

// The pictures in the folder that the build passes as VELLORIN_ICON_FOLDER are checked against
// what the code draws now. The first test compares each PNG with ui::programIconImage, then looks
// at three fixed points. The second compares the SVG file with programIconSvg byte for byte, then
// parses it through polygonsOf and holds the result against ui::programIconShapes.
const QString kIconFolder = QStringLiteral(VELLORIN_ICON_FOLDER);

TEST(ExportedProgramIcon, EverySizeIsTheDrawingTheWindowsShow) {
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        // The marker %2 stands twice and one arg call fills both: 16 gives "16x16".
        const QString path =
            QStringLiteral("%1/%2x%2/apps/vellorin.png").arg(kIconFolder).arg(size);
        QImage exported(path);
        ASSERT_FALSE(exported.isNull()) << path.toStdString();
        EXPECT_EQ(exported.size(), QSize(size, size));
        EXPECT_TRUE(exported.hasAlphaChannel());
        // QImage's comparison also looks at the pixel format, so both sides are brought to ARGB32
        // first.
        const QImage drawn = ui::programIconImage(size).convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(exported.convertToFormat(QImage::Format_ARGB32), drawn);
        // A transparent corner, the red body and the white label, as the drawing has them (the
        // points are on the 32-unit design grid, inside the parts at every size).
        const auto at = [&](int x, int y) { return exported.pixel(x * size / 32, y * size / 32); };
        EXPECT_EQ(qAlpha(at(0, 0)), 0);
        // QColor made from a pixel value ignores its alpha, so just the colour is compared here.
        EXPECT_EQ(QColor(at(4, 12)), QColor(200, 16, 16));
        // At size 16 the point (8, 25) lands on (4, 12), since 25 * 16 / 32 is cut to a whole
        // number.
        EXPECT_EQ(QColor(at(8, 25)), QColor(255, 250, 240));
    }
}

// An attribute that is absent leaves its string empty, which is how a shape without an edge is
// matched.
struct SvgPolygon {
    std::vector<QPointF> points;
    QString fill, stroke;
};

// The polygons come back in document order, which is also the order of painting. The viewBox is
// left as passed in if no svg element is met.
std::vector<SvgPolygon> polygonsOf(const QByteArray& svg, QString& viewBox) {
    std::vector<SvgPolygon> polygons;
    QXmlStreamReader reader(svg);
    // A parse error ends this loop too; the check after it tells a broken document from a finished
    // one.
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto attributes = reader.attributes();
        if (reader.name() == QLatin1String("svg"))
            viewBox = attributes.value(QLatin1String("viewBox")).toString();
        if (reader.name() != QLatin1String("polygon"))
            continue;
        SvgPolygon polygon{{},
                           attributes.value(QLatin1String("fill")).toString(),
                           attributes.value(QLatin1String("stroke")).toString()};
        // The points must read "x,y x,y" with one space between pairs; a second space would add a
        // point (0, 0).
        for (const QString& pair : attributes.value(QLatin1String("points")).toString().split(' '))
            polygon.points.emplace_back(pair.section(',', 0, 0).toDouble(),
                                        pair.section(',', 1, 1).toDouble());
        polygons.push_back(polygon);
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return polygons;
}

TEST(ExportedProgramIcon, TheScalablePictureHoldsTheSameOutlines) {
    QFile file(kIconFolder + QStringLiteral("/scalable/apps/vellorin.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray installed = file.readAll();
    EXPECT_EQ(installed, programIconSvg());

    QString viewBox;
    const std::vector<SvgPolygon> polygons = polygonsOf(installed, viewBox);
    EXPECT_EQ(viewBox, "0 0 32 32");
    const std::vector<ui::IconShape>& shapes = ui::programIconShapes();
    // The loop indexes both lists by the same number, so unequal lengths must stop the test here.
    ASSERT_EQ(polygons.size(), shapes.size());
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(polygons[i].fill, shapes[i].fill.name());
        EXPECT_EQ(polygons[i].stroke, shapes[i].edge.isValid() ? shapes[i].edge.name() : "");
        ASSERT_EQ(polygons[i].points.size(), std::size_t(shapes[i].outline.size()));
        for (std::size_t p = 0; p < polygons[i].points.size(); ++p)
            EXPECT_EQ(polygons[i].points[p], shapes[i].outline[int(p)]);
    }
}

}  // namespace
}  // namespace vellorin::desktop
