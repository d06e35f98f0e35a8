// The main window on a temporary prefix: the real file system and registry of the prefix, the
// recording user-dialog seam, and functions that drive the window as a user does (clicks, keys,
// menu entries, choosing a drive, double-clicking a folder).
#pragma once

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/registry_keys.h"
#include "fixed_user.h"
#include "forwarding_registry.h"
#include "gui_test_support.h"
#include "main_window_controls.h"
#include "platform/platform.h"
#include "platform/wine/registry/wine_program_activity.h"
#include "platform/wine/registry/wine_registry.h"
#include "platform/wine/wine_file_system.h"
#include "recording_shell.h"
#include "recording_ui.h"
#include "registry_values.h"
#include "temp_prefix.h"
#include "ui/drive_list.h"
#include "ui/folder_list.h"
#include "ui/frm_vellorin.h"

namespace vellorin::testing {

// A registry whose RegCloseKey fails once armed, over the prefix's real registry.
class ClosingFailsRegistry : public ForwardingRegistry {
public:
    using ForwardingRegistry::ForwardingRegistry;
    bool failClose = false;

    platform::LONG RegCloseKey(platform::HKEY k) override {
        const platform::LONG status = ForwardingRegistry::RegCloseKey(k);
        return failClose ? platform::ERROR_INVALID_HANDLE : status;
    }
};

inline constexpr const char* kIcqWarning =
    "Sorry - unable to locate your ICQ folder.\rYou have to do this manually.";
inline constexpr const char* kBackupSetWarning =
    "Sorry - unable to locate your ICQ back up folder.\rYou have to do this manually.";
inline constexpr const char* kFarewell =
    "Stay in touch with your ICQ friends.\rBack up your ICQ Contact List often.\r\r"
    "Thank you for using Tarnwick Vellorin.";
inline constexpr const char* kNotAvailable =
    "This menu item is not available before you click \"Next >>\".";
inline constexpr const char* kAlreadyHere = "You are already here.";
inline constexpr const char* kRestoreFloppyPrompt =
    "Your last ICQ back up was saved on a floppy disk.\r"
    "Please insert the floppy disk with your ICQ back up.";
inline constexpr const char* kEmptyFloppyPrompt = "Please insert an empty floppy disk.";

class MainWindowTest : public ::testing::Test {
public:
    MainWindowTest()
        : files_(prefix.prefix()),
          realRegistry_(prefix.prefix(), serverLocations()),
          registry(realRegistry_),
          programs_(prefix.prefix(), serverLocations()),
          platform_{files_, registry, user_, shell, &programs_},
          context_{platform_, seam} {
        guiApplication();
    }

    ~MainWindowTest() override {
        if (window)
            window->close();
        window.reset();
    }

    // ---- The world before the window opens -----------------------------------------------

    // Writes a string value through the prefix's registry, so it sits in system.reg.
    void writeValue(const char* key, const std::string& text, const char* name = "Path") {
        ASSERT_EQ(writeRegistryString(realRegistry_, key, name, text), 0);
    }

    // An ICQ installation at C:\Program Files\Icq with Icq.exe, registered in App Paths.
    void installIcq() {
        prefix.writeFile(prefix.driveC() / "Program Files" / "Icq" / "Icq.exe", "MZ");
        writeValue(kIcqAppPathsKey, "C:\\Program Files\\Icq");
    }

    // The two locations a backup into `saveFolder` on drive `letter` remembers.
    void rememberBackup(const std::string& saveFolder, const std::string& backupSet) {
        writeValue(kSaveFolderKey, saveFolder);
        writeValue(kBackupSetKey, backupSet);
    }

    // ---- The window ------------------------------------------------------------------------

    ui::frmVellorin& open() {
        window = std::make_unique<ui::frmVellorin>(context_);
        showWindow(*window);
        return *window;
    }

    template <typename Widget>
    Widget& find(const char* name) {
        return findWidget<Widget>(*window, QString::fromLatin1(name));
    }

    QPushButton& button(const char* name) { return find<QPushButton>(name); }
    QCheckBox& check(const char* name) { return find<QCheckBox>(name); }
    QRadioButton& option(const char* name) { return find<QRadioButton>(name); }
    QLineEdit& text(const char* name) { return find<QLineEdit>(name); }
    ui::DriveList& drive(const char* name) { return find<ui::DriveList>(name); }
    ui::FolderList& dir(const char* name) { return find<ui::FolderList>(name); }
    std::string textOf(const char* name) { return text(name).text().toStdString(); }
    std::string pathOf(const char* name) { return dir(name).path().toStdString(); }

    void click(const char* name) { clickButton(find<QAbstractButton>(name)); }
    void menu(const char* name) { find<QAction>(name).trigger(); }
    void pressEnter() { pressKeyInWindow(*window, Qt::Key_Return); }

    // The user picks a drive in a drive list, as from its drop-down.
    void pickDrive(const char* list, char letter) {
        ui::DriveList& drives = drive(list);
        for (int i = 0; i < drives.count(); ++i) {
            if (drives.itemText(i).startsWith(QChar(letter))) {
                chooseComboItem(drives, i);
                return;
            }
        }
        ADD_FAILURE() << "drive " << letter << ": not in " << list;
    }

    // The user double-clicks the entry of `list` whose path is `windowsPath`.
    void doubleClickFolder(const char* list, const std::string& windowsPath) {
        ui::FolderList& folders = dir(list);
        for (int i = 0; i < folders.count(); ++i) {
            QListWidgetItem* item = folders.item(i);
            if (item->data(ui::FolderList::kPathRole).toString().toStdString() != windowsPath)
                continue;
            doubleClickItem(folders, i);
            return;
        }
        ADD_FAILURE() << windowsPath << " not listed in " << list;
    }

    void enterBackupPage() {
        click(kChooseBackupOption);
        click(kNextButton);
    }
    void enterRestorePage() {
        click(kChooseRestoreOption);
        click(kNextButton);
    }

    bool shown(const char* name) { return find<QWidget>(name).isVisible(); }

    // Where Wine servers for the test's prefix are looked for: the system's places, except that
    // Debian's fallback below $TMPDIR is a folder of the prefix (a test starts its server there).
    platform::WineServerLocations serverLocations() const {
        platform::WineServerLocations where;
        where.tmpDir = prefix.root() / "tmpdir";
        return where;
    }

    TempPrefix prefix;

private:
    platform::WineFileSystem files_;
    platform::WineRegistry realRegistry_;

public:
    ClosingFailsRegistry registry;
    RecordingShell shell;

private:
    platform::WineProgramActivity programs_;
    FixedUser user_;
    platform::Platform platform_;

public:
    RecordingUi seam;

private:
    ui::UiContext context_;

public:
    std::unique_ptr<ui::frmVellorin> window;
};

// The window over an installed ICQ whose folders each hold files (contact lists, bookmarks, a UIN)
// and a drive D: with an empty folder Data: where a whole backup through the window starts.
class WholeOperationTest : public MainWindowTest {
public:
    void SetUp() override {
        installIcq();
        icq = prefix.driveC() / "Program Files" / "Icq";
        prefix.writeFile(icq / "Db" / "1234.dat", "contacts");
        prefix.writeFile(icq / "Db" / "1234.idx", "index");
        prefix.writeFile(icq / "Bookmark" / "links.htm", "bookmarks");
        prefix.writeFile(icq / "Uin" / "1234.uin", "account");
        dataDrive = prefix.addDrive('d');
        std::filesystem::create_directories(dataDrive / "Data");
    }
    // Ticks everything and the release ICQ98a, as a user does.
    void chooseEverything() {
        click(kAllAboveCheck);
        click(kIcq98aOption);
    }
    std::filesystem::path icq;
    std::filesystem::path dataDrive;
};

}  // namespace vellorin::testing
