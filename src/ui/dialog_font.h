// The font the program's windows are designed with: MS Sans Serif, or a face of the same widths
// (Arial, Liberation Sans, Nimbus Sans) where it is not installed, or else the desktop's
// sans-serif face. The auxiliary windows use it at 8.25 points, the main window and the
// greeting at 8 points.
#pragma once

#include <QFont>

namespace vellorin::ui {

QFont designFont(double pointSize);

// designFont at 8.25 points.
QFont dialogFont();

}  // namespace vellorin::ui
