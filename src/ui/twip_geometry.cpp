/*
 * Converts twip lengths to pixels by one formula, which the point, size and rectangle helpers and
 * placeAt() all go through.
 */
#include "ui/twip_geometry.h"

#include <QWidget>
#include <cmath>

namespace vellorin::ui {

namespace {

constexpr double kTwipsPerInch = 1440.0;

}  // namespace

int twipsToPixels(const QWidget& widget, int twips) {
    // At 96 dpi 100 twips come to 6.67, so 7 pixels. Heights use the horizontal dpi as well.
    return static_cast<int>(std::lround(twips * widget.logicalDpiX() / kTwipsPerInch));
}

QPoint twipPoint(const QWidget& widget, int left, int top) {
    return {twipsToPixels(widget, left), twipsToPixels(widget, top)};
}

QSize twipSize(const QWidget& widget, int width, int height) {
    return {twipsToPixels(widget, width), twipsToPixels(widget, height)};
}

QRect twipRect(const QWidget& widget, int left, int top, int width, int height) {
    return {twipPoint(widget, left, top), twipSize(widget, width, height)};
}

void placeAt(QWidget& child, int left, int top, int width, int height) {
    child.move(twipPoint(child, left, top));
    // Both dimensions must be positive; with only one given, that one is ignored too.
    if (width > 0 && height > 0) {
        child.resize(twipSize(child, width, height));
    } else {
        child.adjustSize();
    }
}

}  // namespace vellorin::ui
