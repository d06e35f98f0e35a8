/*
 * One fixed set of colours, given out in two ways: systemColor returns a single one by name, and
 * classicWindowsPalette maps them onto Qt's palette roles. Both read the same constants, so a
 * change to kWindow, for example, reaches both. The palette is filled with the normal colours
 * first, then the disabled exceptions over them.
 */
#include "ui/windows_system_colors.h"

namespace vellorin::ui {

namespace {

// The scheme's colours, by their Windows names.
const QColor kButtonFace(212, 208, 200);
const QColor kButtonHighlight(255, 255, 255);
const QColor kButtonShadow(128, 128, 128);
const QColor kButtonDarkShadow(64, 64, 64);
const QColor kWindow(255, 255, 255);
const QColor kWindowText(0, 0, 0);
const QColor kGrayText(128, 128, 128);
const QColor kHighlight(10, 36, 106);
const QColor kHighlightText(255, 255, 255);
const QColor kInfoWindow(255, 255, 225);
const QColor kInactiveCaption(128, 128, 128);
const QColor kMenu(212, 208, 200);
const QColor kMenuText(0, 0, 0);
const QColor kHotTracking(0, 0, 200);

}  // namespace

QColor systemColor(SystemColor which) {
    switch (which) {
        case SystemColor::InactiveCaption:
            return kInactiveCaption;
        case SystemColor::Menu:
            return kMenu;
        case SystemColor::WindowBackground:
            return kWindow;
        case SystemColor::MenuText:
            return kMenuText;
    }
    // Reached only by a value that no case names; the colour returned is then an invalid QColor.
    return {};
}

QPalette classicWindowsPalette() {
    const struct {
        QPalette::ColorRole role;
        QColor colour;
    } roles[] = {
        {QPalette::Window, kButtonFace},
        {QPalette::WindowText, kWindowText},
        {QPalette::Base, kWindow},
        {QPalette::AlternateBase, kButtonFace},
        {QPalette::Text, kWindowText},
        {QPalette::BrightText, kButtonHighlight},
        {QPalette::Button, kButtonFace},
        {QPalette::ButtonText, kWindowText},
        {QPalette::Light, kButtonHighlight},
        {QPalette::Midlight, kButtonFace},
        {QPalette::Mid, kButtonShadow},
        {QPalette::Dark, kButtonShadow},
        {QPalette::Shadow, kButtonDarkShadow},
        {QPalette::Highlight, kHighlight},
        {QPalette::HighlightedText, kHighlightText},
        {QPalette::ToolTipBase, kInfoWindow},
        {QPalette::ToolTipText, kWindowText},
        {QPalette::PlaceholderText, kGrayText},
        {QPalette::Link, kHotTracking},
        {QPalette::LinkVisited, kHotTracking},
    };
    QPalette palette;
    // Without a colour group, setColor sets the role for active, inactive and disabled widgets
    // alike, so this loop has to run before the disabled colours below, or it would overwrite
    // them.
    for (const auto& entry : roles)
        palette.setColor(entry.role, entry.colour);
    for (QPalette::ColorRole text :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        palette.setColor(QPalette::Disabled, text, kGrayText);
    // The ground of a disabled field goes from white (255, 255, 255) to the button face (212, 208,
    // 200), the same as the Window role around it.
    palette.setColor(QPalette::Disabled, QPalette::Base, kButtonFace);
    return palette;
}

}  // namespace vellorin::ui
