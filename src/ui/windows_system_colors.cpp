/*
 * Looks up each system colour in a live palette: QMenu's for the two menu colours, the
 * application's for the others. The Active group is named so that a window losing focus does not
 * change them.
 */
#include "ui/windows_system_colors.h"

#include <QApplication>
#include <QPalette>

namespace vellorin::ui {

QColor systemColor(SystemColor which) {
    switch (which) {
        case SystemColor::InactiveCaption:
            return QApplication::palette().color(QPalette::Active, QPalette::Dark);
        case SystemColor::Menu:
            return QApplication::palette("QMenu").color(QPalette::Active, QPalette::Window);
        case SystemColor::WindowBackground:
            return QApplication::palette().color(QPalette::Active, QPalette::Base);
        case SystemColor::MenuText:
            return QApplication::palette("QMenu").color(QPalette::Active, QPalette::WindowText);
    }
    // Reached only by a value outside the enumeration; the colour is then invalid.
    return {};
}

}  // namespace vellorin::ui
