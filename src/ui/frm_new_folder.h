// The new-folder dialog: creates a folder below the backup side's folder and moves the backup
// side into it.
//
// Modal, shown through UserInterface::execModal by the main window's cmdNewFolder. It reads the
// backup side's folder when it is created, so every opening starts afresh. OK refuses the empty
// name with its own message. As Windows does, trailing blanks and full stops are dropped from each
// level of the name, and a level of nothing else is a bad file name. The name is then joined to
// the folder (root test over C to N), created level by level and handed to the main window's Dir2
// and Text2. When Dir2 rejects the path (a name that cannot become a folder), or the name is bad,
// the folder list's error is shown and the dialog stays open for another name, with nothing
// changed. Cancel and the close box change nothing. Esc is not bound.
#pragma once

#include <QDialog>

#include "engine/file_methods.h"
#include "platform/runtime_error.h"
#include "ui/ui_context.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vellorin::ui {

class ElidedLabel;
class FolderList;

class frmNewFolder : public QDialog {
    Q_OBJECT
public:
    // `mainDir2` and `mainText2` are the main window's backup-side folder list and path field.
    frmNewFolder(UiContext& context, FileMethods& fileMethods, FolderList& mainDir2,
                 QLineEdit& mainText2, QWidget* parent = nullptr);

    void Command1_Click();  // OK
    void Command2_Click();  // Cancel

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    // The end of OK: the main window's folder list moved to the new folder and its path field
    // set; false when Dir2 refused the path (its error has been shown).
    bool moveMainWindowTo(const std::string& path);
    // The folder list's error box, with the name ready to be typed over.
    void showListsError(const platform::RuntimeError& error);

    UiContext& context_;
    FileMethods& fileMethods_;
    FolderList& mainDir2_;
    QLineEdit& mainText2_;

    QLabel* Label1 = nullptr;         // "Current folder:"
    ElidedLabel* Label2 = nullptr;    // the folder the new one goes into
    QLabel* Label3 = nullptr;         // "Enter new folder name:"
    QLineEdit* Text2 = nullptr;       // the new folder's name
    QPushButton* Command1 = nullptr;  // OK: creates the folder
    QPushButton* Command2 = nullptr;  // Cancel
};

}  // namespace vellorin::ui
