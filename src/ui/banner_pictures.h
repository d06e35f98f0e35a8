// The main window's two banners, drawn by the program: red letters on a bevelled green panel.
#pragma once

#include <QPixmap>

namespace vellorin::ui {

// The top banner, 450 x 120 pixels: the program's name. Needs a QGuiApplication.
QPixmap topBannerPicture();

// The bottom banner, 450 x 100 pixels: "Stay in touch with your friends".
QPixmap bottomBannerPicture();

}  // namespace vellorin::ui
