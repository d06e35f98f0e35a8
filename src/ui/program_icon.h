// The program's icon, drawn by the program: a red diskette carrying a white "V". The main
// window, the About window and the desktop's icon theme show the same picture.
//
// The drawing is a list of filled outlines on a 32 x 32 grid, so the pixmaps painted here and
// the scalable picture the desktop files carry come from one description.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QPolygonF>
#include <vector>

namespace vellorin::ui {

// The design grid's size: every outline lies within 0..32 on both axes.
inline constexpr int kProgramIconGrid = 32;

// One part of the drawing: an outline filled with `fill`, its edge drawn with `edge` at
// `edgeWidth` grid units when `edge` is valid (otherwise it has no edge).
struct IconShape {
    QPolygonF outline;
    QColor fill;
    QColor edge;
    qreal edgeWidth = 0;
};

// The parts of the drawing, back to front.
const std::vector<IconShape>& programIconShapes();

// The icon at `size` x `size` device-independent pixels (32 is its design size), on a
// transparent ground. Needs a QGuiApplication.
QPixmap programIconPixmap(int size = 32);

// The icon as an image of `size` x `size` pixels, transparent ground; needs no application.
QImage programIconImage(int size);

// The icon in the sizes a window manager asks for (16, 32, 48), for setWindowIcon.
QIcon programIcon();

}  // namespace vellorin::ui
