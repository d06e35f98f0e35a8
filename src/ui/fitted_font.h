// Captions in boxes of a fixed size. The windows were laid out for narrow Windows faces; the
// faces found on other desktops run wider, and a caption that would lose its last characters at
// its control's edge is set a little smaller instead, in quarter-point steps down to a readable
// minimum.
//
// The caption of a label is its text, on one line within the label's width and height, or
// word-wrapped within its box when the label wraps; that of a button, check box or option button is
// its text without the mnemonic ampersand, in the room the style leaves it beside the indicator or
// inside the bevel.
#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace vellorin::ui {

// The smallest size a caption is shrunk to.
inline constexpr double kSmallestCaptionPointSize = 6.0;

// Whether `control`'s caption fits its control in `font` (true for a control without one).
bool captionFits(const QWidget& control, const QFont& font);

// Sets `control`'s font to its own font, shrunk until the caption fits or the smallest size is
// reached. Call it again after the caption or the size changes; a caption that fits keeps the
// font as it is.
void fitCaption(QWidget& control);

// A caption's text as drawn: "&&" stands for "&", a lone "&" marks the mnemonic and is not drawn.
QString drawnCaption(const QString& caption);

}  // namespace vellorin::ui
