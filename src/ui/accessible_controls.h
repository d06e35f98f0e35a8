// What assistive technology (a screen reader, through Qt's AT-SPI bridge) hears of the program's
// own controls, where Qt's defaults fall short:
// - a drive list is spoken by its name ("ICQ drive"), its drive being its value; Qt's own
//   drop-down list has no name but its current text on Linux;
// - decorations (side panels, etched lines, a button that is only a status line's backdrop) are
//   left out of the accessible tree: their container does not list them.
#pragma once

class QWidget;

namespace vellorin::ui {

// Makes Qt build the interfaces above. Needs the QApplication; later calls do nothing.
void installAccessibleControls();

// Leaves `widget` out of the accessible tree. Mark it before assistive technology first asks for
// its container.
void markAsDecoration(QWidget& widget);

// Whether `widget` is marked as a decoration.
bool isDecoration(const QWidget& widget);

}  // namespace vellorin::ui
