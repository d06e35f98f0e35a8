// The main window: the start page with its choice between backing up and restoring, then the
// backup page or the restore page with the ICQ side (Drive1, Dir1), the backup side (Drive2,
// Dir2), the selection of what to copy and the action button.
//
// The window keeps no mode variable: the caption of cmdBackRest is the mode ("&Back up now",
// "&Restore now", a placeholder before "Next >>", progress texts while an operation runs).
// Creating the window runs Form_Load, which looks the ICQ folder up and may show a box before
// the window is displayed. Closing it in any way runs Form_Unload: the farewell on the backup
// page, then every other window of the program closes and the program ends.
//
// Every control is a Qt widget whose objectName is its design name; the two control arrays are
// named with their index: "Label6_0", "Label6_1", "Line1_0", "Line1_1".
#pragma once

#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/operation_host.h"
#include "engine/operations.h"
#include "ui/qt_interface_thread.h"
#include "ui/ui_context.h"

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace vellorin::ui {

class DriveList;
class FolderList;
class HelpMenu;
class OperationProgressBar;

class frmVellorin : public QMainWindow, public OperationHost {
    Q_OBJECT
public:
    // Whether creating the window runs its opening (Form_Load) at once, or leaves it to open(),
    // so that the controls can be built ahead while the greeting is read.
    enum class Opening { AtOnce, Deferred };

    explicit frmVellorin(UiContext& context, QWidget* parent = nullptr,
                         Opening opening = Opening::AtOnce);
    ~frmVellorin() override;

    // Runs the opening of a window created with Opening::Deferred: the drive lists read again,
    // then Form_Load. Does nothing once the window is open.
    void open();

    // OperationHost: what the backup and the restore read and write of this window.
    std::string icqFolder() const override;
    std::string backupFolder() const override;
    Selection selection() const override;
    void setActionCaption(std::string_view caption) override;
    void resetIcqSideToDriveC() override;
    bool closeRequested() const override { return closeRequested_; }
    // In the action button's caption, as the operation's steps are.
    void showNotice(std::string_view text) override { setActionCaption(text); }
    bool unattended() const override { return false; }

    // The sides test for "Icq.exe" and "Vellorin.txt" through the FileMethods the window shares
    // with the operations and the new-folder dialog, which copy and create folders through it.
    bool FileExists(std::string_view FileName) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Page { Backup, Restore };
    // Runs one statement of a location procedure; the restore page's floppy prompt retries it.
    using StatementRunner = std::function<void(const std::function<void()>&)>;

    // Layout (frm_vellorin_layout.cpp).
    void buildControls();
    void buildStartPage(QWidget& client);
    void buildIcqSide(QWidget& client);
    void buildBackupSide(QWidget& client);
    void buildSelection(QWidget& client);
    void buildActions(QWidget& client);
    void buildMenus();
    void connectHandlers();

    // Opening, pages, File menu, exit paths (frm_vellorin.cpp).
    void Form_Load();
    void Form_Unload();
    void Option3_Click();
    void Option4_Click();
    void cmdNext_Click();
    void mnuBackup_Click();
    void mnuRestore_Click();
    // The File menu's page switch goes on only between operations and from the other page, the
    // one whose mode caption is `pageCaption`; otherwise it shows why not and returns false.
    bool mayLeavePage(const std::string& pageCaption);
    void cmdBackRest_Click();
    void cmdNewFolder_Click();
    void cmdExit_Click();
    void mnuExit_Click();
    void cmdCancel_Click();
    void enterPage(Page page);
    // The page's title, New-folder button, Frame3 caption, mode caption and Label2/Label4, in
    // this order. On the restore page the button loses its caption and is disabled; on the
    // backup page it gets its caption and, through the File menu, is enabled as well.
    enum class NewFolderOnBackup { KeepState, Enable };
    void applyModeTexts(Page page, NewFolderOnBackup newFolder);
    void makeDefaultButton(QPushButton* button);
    QString modeCaption() const;
    // Runs a slot's work through the event guard.
    void guarded(const std::function<void()>& work);

    // Selection coupling (frm_vellorin_selection.cpp).
    void CheckItem_Click(QCheckBox& item);
    void Check4_Click();
    void resetSelection();

    // The ICQ side (frm_vellorin_icq_side.cpp).
    void LocateIcqFolder();
    void CheckIcqFolder();
    void Drive1_Change();
    void Dir1_Change();
    void resetBothSides();
    void moveIcqSideTo(const QString& folder);

    // The backup side (frm_vellorin_backup_side.cpp).
    void LocateSaveFolder();
    void LocateBackupSet();
    void CheckBackupSet();
    void Dir2_Change();
    void Drive2_Change();
    void moveBackupSide(const QString& path, const StatementRunner& run);
    void moveBackupSideToDriveC();
    void showBackupSetWarning();
    void refreshText2();

    UiContext& context_;  // the platform and the user-dialog seam the window works with
    QtInterfaceThread interfaceThread_;     // where a running copy hands the window its work
    Operations operations_;                 // the backup and the restore, run by cmdBackRest
    FileMethods& fileMethods_;              // the operations' file methods, shared with the window
    std::unique_ptr<HelpMenu> helpMenu_;    // the Help menu's entries and windows
    QPushButton* defaultButton_ = nullptr;  // the button Enter presses
    bool closeRequested_ = false;           // the user closed the window while an operation copies
    bool unloaded_ = false;                 // Form_Unload has run
    bool opened_ = false;                   // Form_Load has run, or runs now

    // Window.
    QLabel* Image1 = nullptr;    // top banner
    QLabel* Image2 = nullptr;    // bottom banner
    QLabel* Label6_0 = nullptr;  // left side panel
    QLabel* Label6_1 = nullptr;  // right side panel
    // Start page.
    QGroupBox* Frame5 = nullptr;       // the start page
    QLabel* Label7 = nullptr;          // "Select what you want to do:"
    QRadioButton* Option3 = nullptr;   // choice: back up
    QRadioButton* Option4 = nullptr;   // choice: restore
    QPushButton* cmdCancel = nullptr;  // ends the program from the start page
    QPushButton* cmdNext = nullptr;    // "Next >>": enters the chosen page
    // ICQ side.
    QGroupBox* Frame1 = nullptr;      // the ICQ side
    QLabel* Label1 = nullptr;         // first caption line
    QLabel* Label5 = nullptr;         // second caption line
    DriveList* Drive1 = nullptr;      // the ICQ folder's drive
    FolderList* Dir1 = nullptr;       // the ICQ folder
    QLineEdit* Text1 = nullptr;       // the ICQ folder's path
    QPushButton* Command1 = nullptr;  // disabled backdrop of Text3
    QLineEdit* Text3 = nullptr;       // status line: ICQ found or not
    // Backup side.
    QGroupBox* Frame2 = nullptr;          // the backup side
    QLabel* Label2 = nullptr;             // first caption line, set by the mode
    QLabel* Label4 = nullptr;             // second caption line, set by the mode
    DriveList* Drive2 = nullptr;          // the backup folder's drive
    FolderList* Dir2 = nullptr;           // the save folder or the backup set
    QLineEdit* Text2 = nullptr;           // the backup folder's path
    QPushButton* cmdNewFolder = nullptr;  // opens the new-folder dialog (backup page)
    QLineEdit* Text4 = nullptr;           // status line: backup set found (restore page)
    // Selection.
    QGroupBox* Frame3 = nullptr;      // what to copy and the ICQ release
    QCheckBox* Check1 = nullptr;      // contact lists
    QCheckBox* Check2 = nullptr;      // bookmarks
    QCheckBox* Check3 = nullptr;      // UINs
    QCheckBox* Check4 = nullptr;      // "All above"
    QFrame* Line1_0 = nullptr;        // etched separator, grey line
    QFrame* Line1_1 = nullptr;        // etched separator, white line
    QLabel* Label3 = nullptr;         // "I am using:"
    QRadioButton* Option1 = nullptr;  // release ICQ98a
    QRadioButton* Option2 = nullptr;  // release ICQ99a
    QRadioButton* Option5 = nullptr;  // release ICQ99b
    // Actions.
    QGroupBox* Frame4 = nullptr;                   // the action frame
    QPushButton* cmdBackRest = nullptr;            // the action button; its caption is the mode
    QPushButton* cmdExit = nullptr;                // ends the program
    OperationProgressBar* progressBar_ = nullptr;  // how far a running operation is
    // Menus.
    QMenu* mnuFile = nullptr;       // File menu
    QAction* mnuBackup = nullptr;   // switches to the backup page
    QAction* mnuRestore = nullptr;  // switches to the restore page
    QAction* mnuExit = nullptr;     // ends the program
    QMenu* mnuHelp = nullptr;       // Help menu
    QMenu* mnuInternet = nullptr;   // the maker's web and mail entries
};

}  // namespace vellorin::ui
