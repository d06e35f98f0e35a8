// The few Windows system colours the program's windows are designed with, taken from the
// desktop's palette so they follow its theme:
//   3 inactive caption  -> the palette's Dark role (the shadow edge of etched lines),
//   4 menu              -> a menu's Window role,
//   5 window background -> the palette's Base role (the light edge of etched lines),
//   7 menu text         -> a menu's WindowText role.
#pragma once

#include <QColor>

namespace vellorin::ui {

enum class SystemColor { InactiveCaption = 3, Menu = 4, WindowBackground = 5, MenuText = 7 };

// Needs a QApplication.
QColor systemColor(SystemColor which);

}  // namespace vellorin::ui
