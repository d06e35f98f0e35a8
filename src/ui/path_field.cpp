#include "ui/path_field.h"

#include <QLineEdit>
#include <QObject>

namespace vellorin::ui {

void showPathsFromTheirStart(QLineEdit& field) {
    // A text set from code, even the same one again, puts the cursor, and so the view, at its
    // end; the user's own moves in the field (it has the focus then) stay where they are.
    QObject::connect(&field, &QLineEdit::cursorPositionChanged, &field, [&field] {
        if (!field.hasFocus() && field.cursorPosition() != 0)
            field.setCursorPosition(0);
    });
    QObject::connect(&field, &QLineEdit::textChanged, &field,
                     [&field](const QString& path) { field.setToolTip(path); });
    field.setCursorPosition(0);
    field.setToolTip(field.text());
}

}  // namespace vellorin::ui
