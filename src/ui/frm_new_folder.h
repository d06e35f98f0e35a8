// The new-folder dialog: creates a folder below the backup side's folder and moves the backup
// side into it.
#pragma once

#include <QDialog>

#include "engine/file_methods.h"
#include "ui/ui_context.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vellorin::ui {

class FolderList;

class frmNewFolder : public QDialog {
    Q_OBJECT
public:
    // `mainDir2` and `mainText2` are the main window's backup-side folder list and path field.
    frmNewFolder(UiContext& context, FileMethods& fileMethods, FolderList& mainDir2,
                 QLineEdit& mainText2, QWidget* parent = nullptr);

    void Command1_Click();  // OK
    void Command2_Click();  // Cancel

private:
    UiContext& context_;
    FileMethods& fileMethods_;
    FolderList& mainDir2_;
    QLineEdit& mainText2_;
};

}  // namespace vellorin::ui
