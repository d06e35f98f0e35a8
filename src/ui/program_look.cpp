/*
 * A proxy over Fusion that answers a few of the questions Qt's widgets ask while they are laid out
 * and painted, and hands the rest to the base style. Indicator sizes and the caption gap come from
 * pixelMetric, the indicators themselves from drawPrimitive, so the room kept and the picture in
 * it change together. useProgramLook then puts style, palette, font and accessibility on the
 * application, in that order.
 */
#include "ui/program_look.h"

#include <QApplication>
#include <QStyleFactory>

#include "ui/accessible_controls.h"
#include "ui/classic_indicators.h"
#include "ui/dialog_font.h"
#include "ui/windows_system_colors.h"

namespace vellorin::ui {

namespace {

// The classic Windows controls' sizes, in pixels at 96 dots per inch.
constexpr int kCheckBoxSize = 13;
constexpr int kOptionButtonSize = 12;
constexpr int kCaptionSpacing = 4;

}  // namespace

// Delegates to the other constructor, so Fusion is handed over like any other base.
ProgramStyle::ProgramStyle() : ProgramStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

ProgramStyle::ProgramStyle(QStyle* base) : QProxyStyle(base) {}

int ProgramStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const {
    switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
            return kCheckBoxSize;
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return kOptionButtonSize;
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            return kCaptionSpacing;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

// The two indicators return before the base style is asked, so Fusion's own are not drawn as well;
// their state has to come from `option`, as `widget` is not passed on.
void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    switch (element) {
        case PE_IndicatorCheckBox:
            drawClassicCheckBox(*painter, *option);
            return;
        case PE_IndicatorRadioButton:
            drawClassicOptionButton(*painter, *option);
            return;
        default:
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
    // Some desktops' themes put pictures on the OK and Cancel buttons of the message boxes.
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void useProgramLook() {
    // QApplication takes ownership of the style, so nothing here deletes it.
    QApplication::setStyle(new ProgramStyle);
    // After the style, which would bring its own palette.
    QApplication::setPalette(classicWindowsPalette());
    QApplication::setFont(designFont(8.0));
    installAccessibleControls();
}

}  // namespace vellorin::ui
