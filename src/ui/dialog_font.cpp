#include "ui/dialog_font.h"

#include <QStringList>

namespace vellorin::ui {

QFont dialogFont() {
    QFont font;
    // Where MS Sans Serif is missing, faces of Arial's widths keep the texts inside the boxes
    // they were laid out for.
    font.setFamilies(QStringList{QStringLiteral("MS Sans Serif"),
                                 QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                                 QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                                 QStringLiteral("Helvetica")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    return font;
}

}  // namespace vellorin::ui
