// The three Help text windows, one class: the backup instructions (frmHelpBackup) and the restore
// instructions (frmHelpRestore), modeless windows of their own with a minimise box and a task bar
// entry, and the author's request for support (frmHelpMe), a small modal dialog without either.
// They differ only in their layout and text (HelpTextLayout).
//
// Each is a fixed-size window with a read-only text that can be selected and copied (vertical
// scroll bar, the menu colour as its ground, no text cursor) and one close button across its
// width below it, opening centred over the window that owns it. The text's lines break only where
// the text breaks them: the box never wraps them again. The windows are unloaded when closed (the
// owner decides whether that deletes them), so every opening starts with the text scrolled to the
// top. Esc is not bound; Enter presses the close button only when it has the focus.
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
    bool arrowOverText;    // the arrow pointer over the text instead of the text cursor
    bool arrowOverWindow;  // the arrow pointer over the whole window
    bool ownWindow;        // minimise box and a task bar entry of its own; else a plain dialog
    const char* body;      // the fixed text, UTF-8 with CR LF line breaks (help_texts.h)
};

// The three windows, by their design names: frmHelpBackup, frmHelpRestore, frmHelpMe.
extern const HelpTextLayout kHelpBackupLayout;
extern const HelpTextLayout kHelpRestoreLayout;
extern const HelpTextLayout kHelpMeLayout;

class HelpTextWindow : public QDialog {
    Q_OBJECT
public:
    HelpTextWindow(const HelpTextLayout& layout, QWidget* owner);

    QPlainTextEdit& text() { return *Text1; }
    QPushButton& closeButton() { return *closeButton_; }

    // The close button's Click (cmdClose, or Command1 on the restore instructions): unloads the
    // window.
    void closeButton_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPlainTextEdit* Text1 = nullptr;      // the instructions
    QPushButton* closeButton_ = nullptr;  // closes the window; its name is the window's own
};

}  // namespace vellorin::ui
