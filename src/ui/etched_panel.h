// The etched rectangles the greeting and the new-folder dialog draw around groups of controls:
// top and left edges in the window background colour (system colour 5), bottom and right edges
// in the inactive caption colour (system colour 3), at corners given in twips.
#pragma once

#include "ui/twip_geometry.h"

class QPainter;
class QWidget;

namespace vellorin::ui {

// Draws the rectangle, its corners counted from the window's client area, with `painter`, which
// paints on `window`. Needs a QApplication.
void paintEtchedPanel(QPainter& painter, const QWidget& window, const TwipCorners& corners);

}  // namespace vellorin::ui
