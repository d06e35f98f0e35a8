#include "ui/program_look.h"

#include <QApplication>
#include <QStyleFactory>

#include "ui/accessible_controls.h"
#include "ui/dialog_font.h"

namespace vellorin::ui {

namespace {

// The classic Windows controls' sizes, in pixels at 96 dots per inch.
constexpr int kCheckBoxSize = 13;
constexpr int kOptionButtonSize = 12;
constexpr int kCaptionSpacing = 4;

}  // namespace

ProgramStyle::ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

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

void useProgramLook() {
    QApplication::setStyle(new ProgramStyle);
    QApplication::setFont(designFont(8.0));
    installAccessibleControls();
}

}  // namespace vellorin::ui
