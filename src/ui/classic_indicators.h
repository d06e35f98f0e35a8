// The check box and option button indicators drawn as the classic Windows controls draw them:
// a sunken box (13 pixels) or circle (12 pixels) with a two-pixel bevel, shadow and dark shadow
// above and to the left, highlight and light below and to the right, a white field, and a black
// check mark or dot. The bevel's dark shadow against the grey face is what lets the controls be
// told apart from the window as on Windows; Fusion's own rims are much fainter.
//
// The colours come from the option's palette (the classic palette: Dark, Shadow, Light,
// Midlight, Base and Text); a disabled or pressed control has the face as its field and a grey
// mark.
#pragma once

class QPainter;
class QStyleOption;

namespace vellorin::ui {

void drawClassicCheckBox(QPainter& painter, const QStyleOption& option);
void drawClassicOptionButton(QPainter& painter, const QStyleOption& option);

}  // namespace vellorin::ui
