// The font the auxiliary windows are designed with: MS Sans Serif at 8.25 points, or a face of
// the same widths (Arial, Liberation Sans, Nimbus Sans) where it is not installed, or else the
// desktop's sans-serif face.
#pragma once

#include <QFont>

namespace vellorin::ui {

QFont dialogFont();

}  // namespace vellorin::ui
