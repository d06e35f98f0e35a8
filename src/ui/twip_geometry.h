// Window layouts in twips (1/1440 inch), as the program's windows are designed, turned into
// pixels for the screen at hand: 15 twips are one pixel at 96 dpi, and the figure follows the
// widget's logical dpi.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace vellorin::ui {

// A place and size in twips: left, top, width, height.
struct TwipBox {
    int left, top, width, height;
};

// A rectangle's corners in twips: left, top, right, bottom.
struct TwipCorners {
    int left, top, right, bottom;
};

// Pixels for `twips` on the screen of `widget`, rounded to the nearest pixel.
int twipsToPixels(const QWidget& widget, int twips);

QPoint twipPoint(const QWidget& widget, int left, int top);
QSize twipSize(const QWidget& widget, int width, int height);
QRect twipRect(const QWidget& widget, int left, int top, int width, int height);

// Places `child` at a twip position; a zero width or height keeps the child's own size hint,
// for labels that size themselves to their text.
void placeAt(QWidget& child, int left, int top, int width = 0, int height = 0);

}  // namespace vellorin::ui
