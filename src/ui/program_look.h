// The look the program gives all of its windows, on every desktop: Qt's Fusion style with the
// check boxes and option buttons of the classic Windows controls the windows were laid out with
// (a 13-pixel box, 12-pixel button and 4 pixels before the caption), and the design face at 8
// points for what no window sets a font on (menus, message boxes, tool tips), and buttons that
// show their caption alone, as the classic message boxes' buttons do; and the classic Windows
// colours (windows_system_colors.h), with the classic indicators drawn in them
// (classic_indicators.h). The desktop's style, theme, colours and font settings then
// change neither the room a caption has, nor the face it is drawn in, nor its colours.
// It also installs what assistive technology hears of the program's own controls
// (accessible_controls.h).
#pragma once

#include <QProxyStyle>

namespace vellorin::ui {

class ProgramStyle : public QProxyStyle {
    Q_OBJECT
public:
    ProgramStyle();
    // On `base` in place of Fusion; the style takes it.
    explicit ProgramStyle(QStyle* base);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

// Sets ProgramStyle and the design font on the application. Needs the QApplication.
void useProgramLook();

}  // namespace vellorin::ui
