// Captions in boxes of a fixed size. The windows were laid out for MS Sans Serif; drawn in the
// program's own face of Arial's widths, every caption fits its control at its design size. Where
// that face is missing and a wider one stands in, a window's captions are set a little smaller,
// in quarter-point steps down to a readable minimum, and all captions of one kind of text
// together, so that neighbours never differ in size.
//
// The caption of a label is its text, on one line within the label's width and height, or
// word-wrapped within its box when the label wraps; that of a button, check box or option button is
// its text without the mnemonic ampersand, in the room the style leaves it beside the indicator or
// inside the bevel.
#pragma once

#include <QFont>
#include <QString>
#include <vector>

class QWidget;

namespace vellorin::ui {

// The smallest size a caption is shrunk to.
inline constexpr double kSmallestCaptionPointSize = 6.0;

// Whether `control`'s caption fits its control in `font` (true for a control without one).
bool captionFits(const QWidget& control, const QFont& font);

// The largest size, from the controls' common font size down in quarter points to the smallest
// size, at which every one of `controls`' captions fits.
double sharedCaptionSize(const std::vector<QWidget*>& controls);

// Shrinks one kind of text of `window` until the captions of `controls` all fit: every widget of
// the window (the window too) whose own font is of the first control's kind (face, weight, slant
// and size; underlined or not) gets the shared size. Does nothing when they fit already; it never
// makes text larger, so call it once the window's fixed captions are set.
void fitCaptionsTogether(QWidget& window, const std::vector<QWidget*>& controls);

// A caption's text as drawn: "&&" stands for "&", a lone "&" marks the mnemonic and is not drawn.
QString drawnCaption(const QString& caption);

}  // namespace vellorin::ui
