// The look the program gives all of its windows, on every desktop: Qt's Fusion style with the
// check boxes and option buttons of the classic Windows controls the windows were laid out with
// (a 13-pixel box, 12-pixel button and 4 pixels before the caption), and the design face at 8
// points for what no window sets a font on (menus, message boxes, tool tips). The desktop's
// style and font settings then change neither the room a caption has nor the face it is drawn in.
// It also installs what assistive technology hears of the program's own controls
// (accessible_controls.h).
#pragma once

#include <QProxyStyle>

namespace vellorin::ui {

class ProgramStyle : public QProxyStyle {
    Q_OBJECT
public:
    ProgramStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

// Sets ProgramStyle and the design font on the application. Needs the QApplication.
void useProgramLook();

}  // namespace vellorin::ui
