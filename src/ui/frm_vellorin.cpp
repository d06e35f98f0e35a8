/*
 * Carries the main window from its opening through the start page to the backup or restore page,
 * and on to the end of the program. Signals are wired once in connectHandlers, and the button,
 * option, check box and menu handlers run through guarded. The caption of cmdBackRest is the
 * shared state: applyModeTexts writes the mode into it, setActionCaption writes an operation's
 * texts, and the menu switches, the action button and Form_Unload read it back. An operation sees
 * the window through the OperationHost methods, which read the lists and check boxes at the time
 * of the call. The exit handlers all call close(), so the ending runs in closeEvent.
 */
#include "ui/frm_vellorin.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

#include "engine/captions.h"
#include "engine/pending_restore.h"
#include "ui/drive_list.h"
#include "ui/event_guard.h"
#include "ui/folder_list.h"
#include "ui/frm_new_folder.h"
#include "ui/help_menu.h"
#include "ui/operation_progress_bar.h"
#include "ui/program_icon.h"
#include "ui/user_click.h"
#include "ui/window_placement.h"

namespace vellorin::ui {

namespace {

constexpr const char* kNotAvailableText = QT_TRANSLATE_NOOP(
    "vellorin::ui::frmVellorin", "This menu item is not available before you click \"Next >>\".");
constexpr const char* kAlreadyHereText =
    QT_TRANSLATE_NOOP("vellorin::ui::frmVellorin", "You are already here.");
constexpr const char* kFarewellText = QT_TRANSLATE_NOOP(
    "vellorin::ui::frmVellorin",
    "Stay in touch with your ICQ friends.\rBack up your ICQ Contact List often.\r\r"
    "Thank you for using Tarnwick Vellorin.");

// Translation happens here, when the box is shown; the constants above are only marked for it. A
// text passed in must be marked with the context vellorin::ui::frmVellorin, as tr looks it up
// under that name and otherwise shows it untranslated.
void showInformation(UserDialogs& dialogs, const char* text) {
    dialogs.showMessage(
        {.text = frmVellorin::tr(text).toStdString(), .icon = MessageIcon::Information});
}

}  // namespace

// The order of the steps matters. operations_ takes interfaceThread_, and fileMethods_ refers into
// operations_, so the three must stay declared in that order. buildControls comes first in the
// body because the progress bar needs Frame4, and helpMenu_ must exist before connectHandlers
// dereferences it. The help menu gets a function and not a text, so it reads the caption as it is
// when asked.
frmVellorin::frmVellorin(UiContext& context, QWidget* parent, Opening opening)
    : QMainWindow(parent),
      context_(context),
      operations_(context.platform, context.ui, *this, interfaceThread_),
      fileMethods_(operations_.fileMethods()) {
    setObjectName("frmVellorin");
    // Fixed single border with a minimize button and no maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(programIcon());
    buildControls();
    progressBar_ = new OperationProgressBar(*Frame4, operations_.progress());
    helpMenu_ = std::make_unique<HelpMenu>(context_, *this, [this] { return cmdBackRest->text(); });
    connectHandlers();
    setFixedSize(sizeHint());
    centreOnScreen(*this);
    if (opening == Opening::AtOnce) {
        // Set before Form_Load, as in open(): a box shown during the opening runs its own event
        // loop, and a call of open() from there must find the window already opened.
        opened_ = true;
        guarded([this] { Form_Load(); });
    }
}

void frmVellorin::open() {
    if (opened_)
        return;
    opened_ = true;
    // The drives as they are now, not as they were when the controls were built.
    for (DriveList* drive : {Drive1, Drive2})
        drive->refresh();
    guarded([this] { Form_Load(); });
}

// The lists are child widgets, deleted by the Qt base class only after this destructor and the
// members are done. A change handler still set by then would call into a window that is already
// partly gone.
frmVellorin::~frmVellorin() {
    // The lists may report changes while Qt takes them down; nothing here listens any more.
    for (DriveList* drive : {Drive1, Drive2})
        drive->setChangeHandler({});
    for (FolderList* folder : {Dir1, Dir2})
        folder->setChangeHandler({});
}

void frmVellorin::guarded(const std::function<void()>& work) {
    runGuarded(context_.ui, work);
}

void frmVellorin::connectHandlers() {
    // The member pointer is captured by value, since the connection outlives this function. The
    // same holds for onSelected and onMenu below.
    auto onClick = [this](QPushButton* button, void (frmVellorin::*handler)()) {
        onUserClick(button, this,
                    [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    onClick(cmdNext, &frmVellorin::cmdNext_Click);
    onClick(cmdCancel, &frmVellorin::cmdCancel_Click);
    onClick(cmdExit, &frmVellorin::cmdExit_Click);
    onClick(cmdBackRest, &frmVellorin::cmdBackRest_Click);
    onClick(cmdNewFolder, &frmVellorin::cmdNewFolder_Click);

    // Option buttons raise Click when they become selected, by the user or by code.
    auto onSelected = [this](QRadioButton* option, void (frmVellorin::*handler)()) {
        // When one option replaces the other, toggled comes twice: with false from the old option
        // and with true from the new one. Only the true one runs a handler, which also keeps the
        // clearing in Form_Load silent.
        connect(option, &QRadioButton::toggled, this, [this, handler](bool selected) {
            if (selected)
                guarded([this, handler] { (this->*handler)(); });
        });
    };
    onSelected(Option3, &frmVellorin::Option3_Click);
    onSelected(Option4, &frmVellorin::Option4_Click);

    // Check boxes raise Click on every change of state, so the coupling's rules nest.
    for (QCheckBox* item : {Check1, Check2, Check3}) {
        connect(item, &QCheckBox::toggled, this,
                [this, item] { guarded([this, item] { CheckItem_Click(*item); }); });
    }
    connect(Check4, &QCheckBox::toggled, this, [this] { guarded([this] { Check4_Click(); }); });

    // A user's change of a list reports its errors through the window's own boxes.
    for (DriveList* drive : {Drive1, Drive2})
        drive->setUserDialogs(context_.ui);
    for (FolderList* folder : {Dir1, Dir2})
        folder->setUserDialogs(context_.ui);
    // These four are not wrapped in guarded, unlike the other handlers. An error thrown in one
    // goes back to the list that called it, and so can reach code that moved the list itself, as
    // the new-folder dialog does.
    Drive1->setChangeHandler([this] { Drive1_Change(); });
    Dir1->setChangeHandler([this] { Dir1_Change(); });
    Drive2->setChangeHandler([this] { Drive2_Change(); });
    Dir2->setChangeHandler([this] { Dir2_Change(); });

    auto onMenu = [this](QAction* action, std::function<void()> handler) {
        connect(action, &QAction::triggered, this,
                [this, handler = std::move(handler)] { guarded(handler); });
    };
    onMenu(mnuBackup, [this] { mnuBackup_Click(); });
    onMenu(mnuRestore, [this] { mnuRestore_Click(); });
    onMenu(mnuExit, [this] { mnuExit_Click(); });
    HelpMenu& help = *helpMenu_;
    const std::pair<const char*, void (HelpMenu::*)()> helpEntries[] = {
        {"mnuHowBackup", &HelpMenu::mnuHowBackup_Click},
        {"mnuHowRestore", &HelpMenu::mnuHowRestore_Click},
        {"faq", &HelpMenu::faq_Click},
        {"mnuHelpMe", &HelpMenu::mnuHelpMe_Click},
        {"mnuHomepage", &HelpMenu::mnuHomepage_Click},
        {"mnuEmail", &HelpMenu::mnuEmail_Click},
        {"mnuGuestbook", &HelpMenu::mnuGuestbook_Click},
        {"mnuAbout", &HelpMenu::mnuAbout_Click},
    };
    for (const auto& [name, handler] : helpEntries) {
        // The entries are found by objectName, so the names in the table must match those given
        // when the menus are built. With a name that is not found, findChild returns null and the
        // connection is not made.
        QAction* action = findChild<QAction*>(name);
        onMenu(action, [&help, handler = handler] { (help.*handler)(); });
    }

    // Where a window manager leaves Alt+F4 to the program, it closes the window as the title
    // bar's close button does.
    auto* altF4 = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    altF4->setContext(Qt::WindowShortcut);
    connect(altF4, &QShortcut::activated, this, [this] { close(); });
}

// ---- Opening -------------------------------------------------------------------------------

void frmVellorin::Form_Load() {
    Command1->setEnabled(false);
    for (QRadioButton* option : {Option3, Option4}) {
        // An auto-exclusive group does not let its checked button be unchecked, so exclusiveness
        // is lifted while the option is cleared and restored afterwards. The page then starts with
        // neither choice made.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
    cmdNext->setEnabled(false);
    cmdBackRest->setEnabled(false);
    // Until a choice is made, Enter on the start page closes the window through cmdCancel.
    // Option3_Click and Option4_Click enable cmdNext and pass the default to it.
    makeDefaultButton(cmdCancel);
    setWindowTitle(tr("Tarnwick Vellorin v3.5 - %1 1999-2001 Tarnwick Software").arg(QChar(169)));
    // Must come before resolvePendingRestore, which is given icqFolder(), the path Dir1 holds at
    // that moment.
    LocateIcqFolder();
    // A restore cut short between two renames is finished or undone before anything else.
    resolvePendingRestore(context_.platform.files, context_.ui, icqFolder());
}

// ---- The start page ------------------------------------------------------------------------

void frmVellorin::makeDefaultButton(QPushButton* button) {
    // The pointer is kept beside Qt's own default flag because keyPressEvent needs to know the
    // button. Changing the default elsewhere with setDefault alone would leave Enter pressing the
    // old one.
    if (defaultButton_ != nullptr)
        defaultButton_->setDefault(false);
    defaultButton_ = button;
    button->setDefault(true);
}

void frmVellorin::Option3_Click() {
    cmdNext->setEnabled(true);
    makeDefaultButton(cmdNext);
}

void frmVellorin::Option4_Click() {
    cmdNext->setEnabled(true);
    makeDefaultButton(cmdNext);
}

void frmVellorin::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter carries KeypadModifier, which is masked out, so it counts as plain Enter.
    // Shift+Enter or Ctrl+Enter leaves a bit set and goes to the base class.
    if (!enter || event->modifiers() & ~Qt::KeypadModifier) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // As on Windows: a focused button takes Enter, else the window's default button does.
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    QPushButton* target = focused != nullptr ? focused : defaultButton_;
    // A focused button that cannot be pressed does not hand over to the default button; the key is
    // just used up. isVisible() is also false when a parent is hidden, so a default button on a
    // hidden page is not pressed.
    if (target != nullptr && target->isVisible() && target->isEnabled())
        target->click();
    event->accept();
}

void frmVellorin::cmdNext_Click() {
    if (Option3->isChecked()) {
        enterPage(Page::Backup);
    } else if (Option4->isChecked()) {
        enterPage(Page::Restore);
    }
}

// ---- Pages ---------------------------------------------------------------------------------

QString frmVellorin::modeCaption() const {
    return cmdBackRest->text();
}

// The value of newFolder counts on the backup page only. mnuRestore_Click passes Enable too, yet
// the button ends up disabled, because the restore branch does not look at it.
void frmVellorin::applyModeTexts(Page page, NewFolderOnBackup newFolder) {
    const bool backup = page == Page::Backup;
    setWindowTitle(backup ? tr("Tarnwick Vellorin v3.5 - BACK UP")
                          : tr("Tarnwick Vellorin v3.5 - RESTORE"));
    if (backup) {
        cmdNewFolder->setText(tr("&New folder .."));
        if (newFolder == NewFolderOnBackup::Enable)
            cmdNewFolder->setEnabled(true);
    } else {
        cmdNewFolder->setText(QString());
        cmdNewFolder->setEnabled(false);
    }
    Frame3->setTitle(backup ? tr("What to back up:") : tr("What to restore:"));
    // This line is the actual change of mode. Callers run applyModeTexts before they check or
    // locate folders, so anything that asks for the mode during those steps gets the new page.
    cmdBackRest->setText(QString::fromStdString(backup ? backUpNowCaption() : restoreNowCaption()));
    Label2->setText(backup ? tr("Where do you want to save your")
                           : tr("Where is your ICQ back up saved?"));
    Label4->setText(backup ? tr("ICQ back up? Etc. C:\\Back up:")
                           : tr("Etc. C:\\Back up\\Vellorin:"));
    Label2->adjustSize();
    Label4->adjustSize();
}

void frmVellorin::enterPage(Page page) {
    for (QWidget* startPage : {static_cast<QWidget*>(Frame5), static_cast<QWidget*>(Image1),
                               static_cast<QWidget*>(Image2), static_cast<QWidget*>(Label6_0),
                               static_cast<QWidget*>(Label6_1)}) {
        startPage->hide();
    }
    for (QGroupBox* frame : {Frame1, Frame2, Frame3, Frame4})
        frame->show();
    // An enabled action button is also the sign that the start page has been left: mayLeavePage
    // refuses the menu switches while it is disabled, as Form_Load leaves it.
    cmdBackRest->setEnabled(true);
    applyModeTexts(page, NewFolderOnBackup::KeepState);
    if (page == Page::Backup) {
        LocateSaveFolder();
    } else {
        LocateBackupSet();
    }
}

// ---- The File menu -------------------------------------------------------------------------

bool frmVellorin::mayLeavePage(const std::string& pageCaption) {
    if (!cmdBackRest->isEnabled()) {
        showInformation(context_.ui, kNotAvailableText);
        return false;
    }
    // On the restore page, mnuBackup_Click passes the restore caption, which matches, and the
    // switch goes on; on the backup page it differs and is refused. A progress text equals neither
    // mode caption, so a switch during an operation is refused here as well.
    if (modeCaption() != QString::fromStdString(pageCaption)) {
        showInformation(context_.ui, kAlreadyHereText);
        return false;
    }
    return true;
}

void frmVellorin::mnuBackup_Click() {
    if (!mayLeavePage(restoreNowCaption()))
        return;
    applyModeTexts(Page::Backup, NewFolderOnBackup::Enable);
    resetSelection();
    Text4->hide();
    // The backup side goes to the root of drive C before LocateSaveFolder runs, the drive ahead of
    // its folder. mnuRestore_Click has no such step and checks the backup set with the folder as
    // it stands.
    Drive2->setDrive("C:\\");
    Dir2->setPath("C:\\");
    refreshText2();
    CheckIcqFolder();
    LocateSaveFolder();
}

void frmVellorin::mnuRestore_Click() {
    if (!mayLeavePage(backUpNowCaption()))
        return;
    applyModeTexts(Page::Restore, NewFolderOnBackup::Enable);
    resetSelection();
    Text4->show();
    CheckIcqFolder();
    CheckBackupSet();
    LocateBackupSet();
}

// ---- The action and the new-folder buttons --------------------------------------------------

void frmVellorin::cmdBackRest_Click() {
    // The operation follows from the caption at the moment of the click, so a caption changed
    // elsewhere must remain one that operationForCaption is meant to receive.
    operations_.actionClicked(operationForCaption(modeCaption().toStdString()));
}

void frmVellorin::cmdNewFolder_Click() {
    // The dialog moves Dir2 and sets Text2 itself when OK succeeds, so the result of execModal is
    // not needed here.
    frmNewFolder dialog(context_, fileMethods_, *Dir2, *Text2, this);
    context_.ui.execModal(dialog);
}

// ---- Ending --------------------------------------------------------------------------------

void frmVellorin::cmdExit_Click() {
    close();
}
void frmVellorin::mnuExit_Click() {
    close();
}
void frmVellorin::cmdCancel_Click() {
    close();
}

void frmVellorin::closeEvent(QCloseEvent* event) {
    event->accept();
    if (unloaded_)
        return;
    // Both flags are set before Form_Unload, whose farewell box keeps events running. A second
    // close event in that time returns early, so the farewell is not repeated, and a running
    // operation can already see the request.
    unloaded_ = true;
    // An operation that runs stops between two files once it sees this.
    closeRequested_ = true;
    guarded([this] { Form_Unload(); });
}

void frmVellorin::Form_Unload() {
    if (modeCaption() == QString::fromStdString(backUpNowCaption()))
        showInformation(context_.ui, kFarewellText);
    // The program ends with this window: every other window goes, and the event loop stops.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // This window is still inside its own close event and may still be visible, so it is left
        // out of the loop.
        if (window != this && window->isVisible())
            window->close();
    }
    QCoreApplication::quit();
}

// ---- What the operations see ---------------------------------------------------------------

std::string frmVellorin::icqFolder() const {
    return Dir1->path().toStdString();
}

std::string frmVellorin::backupFolder() const {
    return Dir2->path().toStdString();
}

Selection frmVellorin::selection() const {
    Selection chosen;
    chosen.contactLists = Check1->isChecked();
    chosen.bookmarks = Check2->isChecked();
    chosen.uins = Check3->isChecked();
    // The three tests are independent. With no option checked, release keeps the value a new
    // Selection starts with.
    if (Option1->isChecked())
        chosen.release = IcqRelease::Icq98a;
    if (Option2->isChecked())
        chosen.release = IcqRelease::Icq99a;
    if (Option5->isChecked())
        chosen.release = IcqRelease::Icq99b;
    return chosen;
}

void frmVellorin::setActionCaption(std::string_view caption) {
    // The size is passed along because a string_view need not end in a null character. showNotice
    // also arrives here, so a notice that is not a mode caption sets the progress bar following as
    // a progress text does.
    cmdBackRest->setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    // Painted now: the operation may set its next caption before a deferred repaint would run.
    cmdBackRest->repaint();
    // A progress text means an operation is under way; the mode caption means it is over.
    progressBar_->follow(!isModeCaption(caption));
}

void frmVellorin::resetIcqSideToDriveC() {
    Drive1->setDrive("c:\\");
    Dir1->setPath("c:\\");
}

bool frmVellorin::FileExists(std::string_view FileName) const {
    return fileMethods_.FileExists(FileName);
}

}  // namespace vellorin::ui
