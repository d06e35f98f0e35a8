// The classic Windows system colours, the standard scheme of Windows 2000 that Wine's programs
// are drawn in, and the windows' palette made of them. The windows were designed in these
// colours, and they keep them whatever the desktop's theme: black text on the grey button face,
// white fields, the red status lines on the menu grey, option buttons with their grey and dark
// grey rims. A dark theme would otherwise put the windows' black and red texts on dark grey.
//
// The few colours the windows name by their Windows index:
//   3 inactive caption  (128, 128, 128) the shadow edge of etched lines,
//   4 menu              (212, 208, 200),
//   5 window background (255, 255, 255) the light edge of etched lines,
//   7 menu text         (0, 0, 0).
#pragma once

#include <QColor>
#include <QPalette>

namespace vellorin::ui {

enum class SystemColor { InactiveCaption = 3, Menu = 4, WindowBackground = 5, MenuText = 7 };

QColor systemColor(SystemColor which);

// Qt's colour roles in the classic colours: the window and buttons the button face, fields and
// lists the window colour, the 3D edges the button highlight, light, shadow and dark shadow, the
// selection the highlight, tool tips the info colours, disabled texts the grey text.
QPalette classicWindowsPalette();

}  // namespace vellorin::ui
