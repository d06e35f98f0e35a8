#include "ui/dialog_font.h"

#include <QStringList>

namespace vellorin::ui {

QFont designFont(double pointSize) {
    QFont font;
    // Where MS Sans Serif is missing, faces of Arial's widths keep the texts inside the boxes
    // they were laid out for (the desktop's default face is often wider).
    font.setFamilies(QStringList{QStringLiteral("MS Sans Serif"),
                                 QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                                 QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                                 QStringLiteral("Helvetica")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    return font;
}

QFont dialogFont() {
    return designFont(8.25);
}

}  // namespace vellorin::ui
