// The program's icon as a scalable SVG picture, written from the same outlines the program
// paints its pixmaps with (ui/program_icon.h), so both show one drawing.
#pragma once

#include <QByteArray>

namespace vellorin::desktop {

// A standalone SVG document, 32 x 32 user units, one <polygon> per outline of the drawing,
// back to front, edges joined as Qt's default pen joins them.
QByteArray programIconSvg();

}  // namespace vellorin::desktop
