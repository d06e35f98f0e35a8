#include "ui/frm_new_folder.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStringList>
#include <optional>
#include <string>

#include "platform/runtime_error.h"
#include "platform/windows_path.h"
#include "ui/dialog_font.h"
#include "ui/elided_label.h"
#include "ui/etched_panel.h"
#include "ui/event_guard.h"
#include "ui/folder_list.h"
#include "ui/twip_geometry.h"
#include "ui/user_click.h"
#include "ui/window_placement.h"

namespace vellorin::ui {

namespace {

constexpr const char* kEmptyNameText = QT_TRANSLATE_NOOP(
    "vellorin::ui::frmNewFolder",
    "You haven't entered a new folder name.\r\rYou must enter a name or click \"Cancel\".");

// The name as Windows creates it: each level without its trailing blanks and full stops. A level
// of nothing else is no name at all, and the whole name is refused (nullopt).
std::optional<QString> nameAsCreated(const QString& typed) {
    QStringList levels = typed.split(QLatin1Char('\\'));
    for (QString& level : levels) {
        if (level.isEmpty())
            continue;  // a doubled backslash reads as one
        qsizetype end = level.size();
        while (end > 0 &&
               (level[end - 1] == QLatin1Char(' ') || level[end - 1] == QLatin1Char('.')))
            --end;
        if (end == 0)
            return std::nullopt;
        level.truncate(end);
    }
    return levels.join(QLatin1Char('\\'));
}

// The two etched panels: around the current-folder labels, and around the name and buttons.
constexpr TwipCorners kPanels[] = {{120, 120, 4680, 840}, {120, 960, 4680, 2040}};

}  // namespace

frmNewFolder::frmNewFolder(UiContext& context, FileMethods& fileMethods, FolderList& mainDir2,
                           QLineEdit& mainText2, QWidget* parent)
    : QDialog(parent),
      context_(context),
      fileMethods_(fileMethods),
      mainDir2_(mainDir2),
      mainText2_(mainText2) {
    setObjectName("frmNewFolder");
    setFont(dialogFont());
    setWindowTitle(tr("Create new folder"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(twipSize(*this, 4815, 2175));
    buildControls();
    Form_Load();
    centreOnScreen(*this);
}

void frmNewFolder::buildControls() {
    Label1 = new QLabel(tr("Current folder:"), this);
    Label1->setObjectName("Label1");
    placeAt(*Label1, 240, 240);

    Label2 = new ElidedLabel(this);
    Label2->setObjectName("Label2");
    placeAt(*Label2, 240, 480, 4320, 195);

    Label3 = new QLabel(tr("Enter new folder name:"), this);
    Label3->setObjectName("Label3");
    placeAt(*Label3, 240, 1140);

    Text2 = new QLineEdit(this);
    Text2->setObjectName("Text2");
    Text2->setAccessibleName(tr("New folder name"));
    placeAt(*Text2, 240, 1560, 3100, 285);
    Label3->setBuddy(Text2);

    Command2 = new QPushButton(tr("&Cancel"), this);
    Command2->setObjectName("Command2");
    placeAt(*Command2, 3480, 1140, 1095, 320);

    Command1 = new QPushButton(tr("&OK"), this);
    Command1->setObjectName("Command1");
    Command1->setDefault(true);
    placeAt(*Command1, 3480, 1560, 1095, 320);

    // Tab order as laid out: the name first, then OK and Cancel.
    setTabOrder(Text2, Command1);
    setTabOrder(Command1, Command2);
    Text2->setFocus();

    onUserClick(Command1, this, [this] { runGuarded(context_.ui, [this] { Command1_Click(); }); });
    onUserClick(Command2, this, [this] { runGuarded(context_.ui, [this] { Command2_Click(); }); });
}

void frmNewFolder::Form_Load() {
    Label2->setText(mainDir2_.path());
    // A long path shows its start and end; the whole of it shows on hovering.
    Label2->setToolTip(Label2->text());
}

void frmNewFolder::Command1_Click() {
    if (Text2->text().isEmpty()) {
        context_.ui.showMessage(
            {.text = tr(kEmptyNameText).toStdString(), .icon = MessageIcon::Exclamation});
        return;
    }

    const std::optional<QString> name = nameAsCreated(Text2->text());
    if (!name) {
        showListsError(platform::RuntimeError(platform::err::kBadFileName));
        return;
    }
    const std::string path = platform::joinPath(Label2->text().toStdString(), name->toStdString(),
                                                platform::kLettersCtoN);

    // The procedure may append a backslash; the later steps use the path as composed.
    std::string dirName = path;
    fileMethods_.CreateNewDirectory(dirName);

    if (!moveMainWindowTo(path))
        return;
    accept();
}

bool frmNewFolder::moveMainWindowTo(const std::string& path) {
    const QString before = mainDir2_.path();
    const QString target = QString::fromStdString(path);
    try {
        mainDir2_.setPath(target);
    } catch (const platform::RuntimeError& error) {
        // Dir2 refused the path and kept its folder: the name could not become a folder. Say
        // why and let the user try another name. A failure after Dir2 moved belongs to the
        // main window's own change handling and goes on to the event guard.
        if (mainDir2_.path() != before)
            throw;
        showListsError(error);
        return false;
    }
    mainText2_.setText(target);
    return true;
}

void frmNewFolder::showListsError(const platform::RuntimeError& error) {
    // Levels above the bad one may have been made; let the list show them.
    try {
        mainDir2_.refresh();
    } catch (const platform::RuntimeError&) {
        // The list keeps its old entries.
    }
    context_.ui.showMessage({.text = error.boxText(), .icon = MessageIcon::Critical});
    Text2->setFocus();
    Text2->selectAll();
}

void frmNewFolder::Command2_Click() {
    reject();
}

void frmNewFolder::keyPressEvent(QKeyEvent* event) {
    // No button is bound to Esc: the dialog closes only through its buttons and the close box.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmNewFolder::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    for (const TwipCorners& panel : kPanels)
        paintEtchedPanel(painter, *this, panel);
}

}  // namespace vellorin::ui
