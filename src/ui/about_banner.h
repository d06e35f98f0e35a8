// The About window's name banner: "Tarnwick Vellorin" in light letters on a red ground, drawn by
// the program at 273 x 43 pixels (96 dpi).
#pragma once

#include <QPixmap>
#include <QSize>

namespace vellorin::ui {

// The banner at `size` pixels (its design size is 273 x 43). Needs a QGuiApplication.
QPixmap aboutBannerPixmap(QSize size = {273, 43});

}  // namespace vellorin::ui
