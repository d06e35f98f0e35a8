// What the three Help text windows share: a fixed-size window with a read-only text that can be
// selected and copied (vertical scroll bar, the menu colour as its ground) and one close button
// across its width below it, opening centred over the window that owns it.
//
// The windows are unloaded when closed (the owner decides whether that deletes them), so every
// opening starts with the text scrolled to the top. Esc is not bound; Enter presses the close
// button only when it has the focus.
#pragma once

#include <QDialog>
#include <QString>

#include "ui/twip_geometry.h"

class QPlainTextEdit;
class QPushButton;

namespace vellorin::ui {

struct HelpTextLayout {
    const char* windowName;
    const char* caption;
    int width, height;  // client area, in twips
    TwipBox text;
    const char* buttonName;
    TwipBox button;
    bool arrowOverText;  // the arrow pointer over the text instead of the text cursor
    bool ownWindow;      // minimise box and a task bar entry of its own; else a plain dialog
};

class HelpTextWindow : public QDialog {
    Q_OBJECT
public:
    HelpTextWindow(const HelpTextLayout& layout, const QString& text, QWidget* owner);

    QPlainTextEdit& text() { return *Text1_; }
    QPushButton& closeButton() { return *closeButton_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPlainTextEdit* Text1_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

}  // namespace vellorin::ui
