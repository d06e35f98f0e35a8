// The program's icon, drawn by the program: a red diskette carrying a white "V". The main
// window and the About window show the same picture.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace vellorin::ui {

// The icon at `size` x `size` device-independent pixels (32 is its design size), on a
// transparent ground. Needs a QGuiApplication.
QPixmap programIconPixmap(int size = 32);

// The icon in the sizes a window manager asks for (16, 32, 48), for setWindowIcon.
QIcon programIcon();

}  // namespace vellorin::ui
