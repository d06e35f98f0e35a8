/*
 * Converts four twip corners to pixels of the window and joins them with two pairs of lines, one
 * pair in each colour.
 */
#include "ui/etched_panel.h"

#include <QPainter>

#include "ui/twip_geometry.h"
#include "ui/windows_system_colors.h"

namespace vellorin::ui {

void paintEtchedPanel(QPainter& painter, const QWidget& window, const TwipCorners& corners) {
    const QPoint topLeft = twipPoint(window, corners.left, corners.top);
    const QPoint topRight = twipPoint(window, corners.right, corners.top);
    const QPoint bottomLeft = twipPoint(window, corners.left, corners.bottom);
    const QPoint bottomRight = twipPoint(window, corners.right, corners.bottom);
    painter.setPen(systemColor(SystemColor::WindowBackground));
    painter.drawLine(topLeft, topRight);
    painter.drawLine(topLeft, bottomLeft);
    // This pair comes second, so the bottom-left and top-right corners, shared with the first,
    // take its colour.
    painter.setPen(systemColor(SystemColor::InactiveCaption));
    painter.drawLine(bottomLeft, bottomRight);
    painter.drawLine(topRight, bottomRight);
}

}  // namespace vellorin::ui
