// The main window's controls at their design positions (twips, relative to their container),
// with their captions, fonts and colours, and its two menus.
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "ui/accessible_controls.h"
#include "ui/banner_pictures.h"
#include "ui/dialog_font.h"
#include "ui/drive_list.h"
#include "ui/fitted_font.h"
#include "ui/folder_list.h"
#include "ui/frm_vellorin.h"
#include "ui/path_field.h"
#include "ui/twip_geometry.h"
#include "ui/windows_frame.h"
#include "ui/windows_system_colors.h"

namespace vellorin::ui {

namespace {

// The window's client area in twips.
constexpr int kClientWidth = 6975;
// The pages are laid out to leave 120 twips free at the right and the bottom: the right-hand
// frames end at 3600 + 3255 = 6855 of 6975, the lower frames at 4080 + 1695 = 5775 of 5895.
constexpr int kClientHeight = 5895;

// The windows' usual font: every control but the two side frames' captions uses it. Not bold
// is set explicitly, so the controls of a frame with a bold caption do not take the bold over.
QFont standardFont() {
    QFont font = designFont(8.0);
    font.setBold(false);
    return font;
}

// Puts the parent behind the other constructor arguments, so make<DriveList>(frame, "Drive1",
// files) calls DriveList(files, &frame). The Qt parent owns the new widget and deletes it, so the
// pointers kept in the window's members must not be deleted.
template <typename Widget, typename... Args>
Widget* make(QWidget& parent, const char* name, Args&&... args) {
    auto* widget = new Widget(std::forward<Args>(args)..., &parent);
    widget->setObjectName(name);
    return widget;
}

// A control with a caption at its design place; a zero size sizes it to its caption.
template <typename Widget>
Widget* placed(QWidget& parent, const char* name, const QString& caption, int left, int top,
               int width = 0, int height = 0) {
    Widget* widget = make<Widget>(parent, name, caption);
    placeAt(*widget, left, top, width, height);
    return widget;
}

// A label with a single border and no text: a side panel of the start page.
QLabel* makePanel(QWidget& parent, const char* name, int left) {
    QLabel* panel = make<QLabel>(parent, name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    markAsDecoration(*panel);
    // The panels end at 2040 + 1935 = 3975, level with the lower edge of Frame5 (1920 + 2055).
    placeAt(*panel, left, 2040, 975, 1935);
    return panel;
}

QLabel* makePicture(QWidget& parent, const char* name, const QPixmap& picture, int top, int height,
                    const QString& description) {
    QLabel* image = make<QLabel>(parent, name);
    image->setPixmap(picture);
    // Stretches the picture to the label's whole area without keeping its proportions, so a
    // picture of another shape is distorted, not cropped.
    image->setScaledContents(true);
    image->setAccessibleName(description);
    placeAt(*image, 120, top, 6750, height);
    return image;
}

// A read-only path field.
QLineEdit* makePathField(QWidget& parent, const char* name, const QString& text,
                         const QString& description) {
    QLineEdit* field = make<QLineEdit>(parent, name, text);
    // Read-only still lets the user select and copy the path.
    field->setReadOnly(true);
    field->setAccessibleName(description);
    showPathsFromTheirStart(*field);
    // Fits between the folder list, which ends at 1080 + 1890 = 2970, and the button that starts
    // at 3360. Both side frames use the same inner positions, so a change here moves the field in
    // both.
    placeAt(*field, 120, 3000, 3015, 285);
    return field;
}

// A status line: red, centred, borderless text on the menu colour, over a button's face.
QLineEdit* makeStatusLine(QWidget& parent, const char* name, const QString& text, int height,
                          const QString& description) {
    QLineEdit* status = make<QLineEdit>(parent, name, text);
    status->setReadOnly(true);
    status->setFrame(false);
    status->setAlignment(Qt::AlignCenter);
    // Keeps the Tab key and clicks from putting the focus on a line that only reports.
    status->setFocusPolicy(Qt::NoFocus);
    // The palette is changed as a copy and has to be set back to take effect. For a line edit,
    // Base is the background and Text the writing.
    QPalette colours = status->palette();
    colours.setColor(QPalette::Base, systemColor(SystemColor::Menu));
    colours.setColor(QPalette::Text, Qt::red);
    status->setPalette(colours);
    status->setAccessibleName(description);
    // It lies over a button, which takes the clicks on its whole face.
    status->setAttribute(Qt::WA_TransparentForMouseEvents);
    placeAt(*status, 240, 3440, 2775, height);
    return status;
}

// One line of an etched separator, one pixel wide.
QFrame* makeLine(QWidget& parent, const char* name, int left, QColor colour) {
    QFrame* line = make<QFrame>(parent, name);
    // The frame has no shape to draw, so the visible line is just its background in the Window
    // colour set below. Without the automatic fill the parent would show through.
    line->setAutoFillBackground(true);
    markAsDecoration(*line);
    QPalette colours = line->palette();
    colours.setColor(QPalette::Window, colour);
    line->setPalette(colours);
    line->move(twipPoint(*line, left, 120));
    // The width is given in pixels, so the line stays one pixel wide whatever the twip scale; only
    // the height of 1560 twips is converted.
    line->resize(1, twipsToPixels(*line, 1680 - 120));
    return line;
}

// Bold red caption for a side frame; its controls keep the standard look.
void setSideCaptionLook(QGroupBox& frame) {
    QFont captionFont = designFont(9.75);
    captionFont.setBold(true);
    // Has to be read before the frame turns red, or the controls would be given the red as their
    // standard colour.
    const QColor standardText = frame.palette().color(QPalette::WindowText);
    frame.setFont(captionFont);
    QPalette captionColours = frame.palette();
    captionColours.setColor(QPalette::WindowText, Qt::red);
    frame.setPalette(captionColours);
    // Children take over their parent's font and palette, so each direct child gets its own back;
    // deeper widgets inherit from those children. Only WindowText is reset, so the red of a status
    // line, which is in the Text role, survives.
    for (QWidget* child : frame.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        child->setFont(standardFont());
        QPalette colours = child->palette();
        colours.setColor(QPalette::WindowText, standardText);
        child->setPalette(colours);
    }
}

}  // namespace

void frmVellorin::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName("client");
    client->setFont(standardFont());
    setCentralWidget(client);
    // The size is fixed on the client area and not on the window, so the menu bar adds its height
    // instead of taking it from the controls.
    client->setFixedSize(twipSize(*client, kClientWidth, kClientHeight));

    Image1 = makePicture(*client, "Image1", topBannerPicture(), 0, 1800, tr("Tarnwick Vellorin"));
    Image2 = makePicture(*client, "Image2", bottomBannerPicture(), 4200, 1500,
                         tr("Stay in touch with your friends"));
    // The two panels flank Frame5: they cover 120 to 1095 and 5880 to 6855, and the frame lies
    // between them from 1240 to 5740.
    Label6_0 = makePanel(*client, "Label6_0", 120);
    Label6_1 = makePanel(*client, "Label6_1", 5880);

    // These calls fill the member pointers that fitCaptionsTogether takes below, so they have to
    // come first. Frame1 to Frame4 overlap the pictures and panels of the start page and are
    // hidden by their own builders, which leaves the start page as the first view.
    buildStartPage(*client);
    buildIcqSide(*client);
    buildBackupSide(*client);
    buildSelection(*client);
    buildActions(*client);
    // One size for the window's ordinary text, whichever fixed caption is the tightest.
    fitCaptionsTogether(*client, {Option3, Option4, cmdCancel, cmdNext, Check1, Check2, Check3,
                                  Check4, Option1, Option2, Option5, cmdNewFolder, cmdExit});
    buildMenus();
}

void frmVellorin::buildStartPage(QWidget& client) {
    Frame5 =
        placed<WindowsFrame>(client, "Frame5", tr("Vellorin options:"), 1240, 1920, 4500, 2055);
    Label7 = placed<QLabel>(*Frame5, "Label7", tr("Select what you want to do:"), 360, 360);
    // Radio buttons with the same parent exclude each other, so Option3 and Option4 form one
    // choice. Neither is checked here.
    Option3 = placed<QRadioButton>(
        *Frame5, "Option3", tr("I want to BACK UP my ICQ Contact List(s)"), 360, 720, 3375, 255);
    Option4 = placed<QRadioButton>(
        *Frame5, "Option4", tr("I want to RESTORE my ICQ Contact List(s)"), 360, 1080, 3495, 255);
    cmdCancel = placed<QPushButton>(*Frame5, "cmdCancel", tr("Cancel"), 360, 1440, 1815, 375);
    cmdNext = placed<QPushButton>(*Frame5, "cmdNext", tr("Next >>"), 2400, 1440, 1695, 375);
}

void frmVellorin::buildIcqSide(QWidget& client) {
    Frame1 = placed<WindowsFrame>(client, "Frame1", tr("ICQ path:"), 120, 120, 3255, 3855);
    Label1 = placed<QLabel>(*Frame1, "Label1", tr("Where is your ICQ installed?"), 120, 240);
    Label5 = placed<QLabel>(*Frame1, "Label5", tr("Etc. C:\\Program Files\\Icq:"), 120, 450);
    // Made with make and placed separately, because the constructor takes the file service where
    // placed would pass a caption.
    Drive1 = make<DriveList>(*Frame1, "Drive1", context_.platform.files);
    Drive1->setAccessibleName(tr("ICQ drive"));
    placeAt(*Drive1, 120, 720, 3015, 315);
    Dir1 = make<FolderList>(*Frame1, "Dir1", context_.platform.files);
    Dir1->setAccessibleName(tr("ICQ folder"));
    placeAt(*Dir1, 120, 1080, 3015, 1890);
    // The text "Text1" is a placeholder until the path of Dir1 replaces it.
    Text1 = makePathField(*Frame1, "Text1", "Text1", tr("ICQ folder path"));
    // Must be created before Text3: a later sibling lies on top, and in the other order the button
    // would cover the status line.
    Command1 = placed<QPushButton>(*Frame1, "Command1", QString(), 120, 3360, 3015, 375);
    markAsDecoration(*Command1);  // only the backdrop of the status line Text3
    Text3 = makeStatusLine(*Frame1, "Text3", tr("ICQ successfully found"), 195,
                           tr("ICQ folder status"));
    // Has to follow the creation of the frame's controls: one added after this call would take
    // over the caption's larger bold font and red colour.
    setSideCaptionLook(*Frame1);
    Frame1->hide();
}

void frmVellorin::buildBackupSide(QWidget& client) {
    Frame2 = placed<WindowsFrame>(client, "Frame2", tr("ICQ back up path:"), 3600, 120, 3255, 3855);
    Label2 = placed<QLabel>(*Frame2, "Label2", QString(), 120, 240);
    Label4 = placed<QLabel>(*Frame2, "Label4", QString(), 120, 450);
    Drive2 = make<DriveList>(*Frame2, "Drive2", context_.platform.files);
    Drive2->setAccessibleName(tr("Back up drive"));
    placeAt(*Drive2, 120, 720, 3015, 315);
    Dir2 = make<FolderList>(*Frame2, "Dir2", context_.platform.files);
    Dir2->setAccessibleName(tr("Back up folder"));
    placeAt(*Dir2, 120, 1080, 3015, 1890);
    Text2 = makePathField(*Frame2, "Text2", "Text2", tr("Back up folder path"));
    // Stands where the ICQ side has its empty Command1, but this button works: Text4 lies over it
    // and lets the clicks through. It too must be created before its status line.
    cmdNewFolder =
        placed<QPushButton>(*Frame2, "cmdNewFolder", tr("&New folder .."), 120, 3360, 3015, 375);
    cmdNewFolder->setAccessibleName(tr("New folder"));
    Text4 = makeStatusLine(*Frame2, "Text4", QString(), 200, tr("Back up folder status"));
    // While visible, the line hides most of the button's caption, so it stays hidden until
    // CheckBackupSet finds an information file.
    Text4->hide();
    setSideCaptionLook(*Frame2);
    Frame2->hide();
}

void frmVellorin::buildSelection(QWidget& client) {
    // Named by its caption, which each page sets.
    Frame3 = placed<WindowsFrame>(client, "Frame3", QString(), 120, 4080, 3255, 1695);
    // The first three boxes are the items and Check4 stands for all of them; CheckItem_Click and
    // Check4_Click keep them in step. All four start unchecked.
    Check1 = placed<QCheckBox>(*Frame3, "Check1", tr("Contact List(s)"), 240, 240, 1335, 255);
    Check2 = placed<QCheckBox>(*Frame3, "Check2", tr("Bookmarks"), 240, 600, 1215, 255);
    Check3 = placed<QCheckBox>(*Frame3, "Check3", tr("UIN(s)"), 240, 960, 1215, 255);
    Check4 = placed<QCheckBox>(*Frame3, "Check4", tr("All above"), 240, 1320, 975, 255);
    // A grey line and a white one 15 twips apart, which is one pixel at 96 dpi, so they touch and
    // look like a groove.
    Line1_0 = makeLine(*Frame3, "Line1_0", 2040, QColor(0x80, 0x80, 0x80));
    Line1_1 = makeLine(*Frame3, "Line1_1", 2055, QColor(0xff, 0xff, 0xff));
    Label3 = placed<QLabel>(*Frame3, "Label3", tr("I am using:"), 2160, 240);
    // These three exclude each other within Frame3 and do not affect Option3 and Option4, whose
    // parent is Frame5. The release names are not passed through tr, so they stay the same in
    // every language.
    Option1 = placed<QRadioButton>(*Frame3, "Option1", "ICQ98a", 2160, 600, 975, 255);
    Option2 = placed<QRadioButton>(*Frame3, "Option2", "ICQ99a", 2160, 960, 975, 255);
    Option5 = placed<QRadioButton>(*Frame3, "Option5", "ICQ99b", 2160, 1320, 855, 255);
    Frame3->hide();
}

void frmVellorin::buildActions(QWidget& client) {
    Frame4 = placed<WindowsFrame>(client, "Frame4", QString(), 3600, 4080, 3255, 1695);
    // The frame has no caption to be named by, so a screen reader needs this name.
    Frame4->setAccessibleName(tr("Actions"));
    // A placeholder until a page is entered: no mode.
    cmdBackRest = placed<QPushButton>(*Frame4, "cmdBackRest", "cmdBackRest", 120, 240, 3015, 735);
    cmdExit = placed<QPushButton>(*Frame4, "cmdExit", tr("&Exit"), 120, 1080, 3015, 495);
    Frame4->hide();
}

// Builds the entries but connects none of them. Those without a member, such as "faq", can still
// be found by their object name.
void frmVellorin::buildMenus() {
    auto separator = [](QMenu& menu, const char* name) {
        menu.addSeparator()->setObjectName(name);
    };
    // A drop-down menu is spoken by its title, as the menu bar shows it.
    auto titled = [](QMenu* menu, const char* name) {
        menu->setObjectName(name);
        menu->setAccessibleName(drawnCaption(menu->title()));
        return menu;
    };
    auto entry = [](QMenu& menu, const char* name, const QString& text) {
        QAction* action = menu.addAction(text);
        action->setObjectName(name);
        return action;
    };

    mnuFile = titled(menuBar()->addMenu(tr("&File")), "mnuFile");
    mnuBackup = entry(*mnuFile, "mnuBackup", tr("ICQ &back up .."));
    mnuRestore = entry(*mnuFile, "mnuRestore", tr("ICQ &restore .."));
    separator(*mnuFile, "mnuLine0");
    // The key is only part of the text, set off by blanks; no shortcut is set on the action here.
    mnuExit = entry(*mnuFile, "mnuExit", tr("&Exit     Alt+F4"));

    mnuHelp = titled(menuBar()->addMenu(tr("&Help")), "mnuHelp");
    entry(*mnuHelp, "mnuHowBackup", tr("How to back &up ICQ .."));
    entry(*mnuHelp, "mnuHowRestore", tr("How to r&estore ICQ .."));
    separator(*mnuHelp, "mnuLine1");
    entry(*mnuHelp, "faq", tr("FAQ / Message Board .."));
    separator(*mnuHelp, "mnuLine2");
    entry(*mnuHelp, "mnuHelpMe", tr("&You can help me .."));
    separator(*mnuHelp, "mnuLine3");
    mnuInternet = titled(mnuHelp->addMenu(tr("Tarnwick Software on the &Internet")), "mnuInternet");
    // A submenu consists of two objects, the menu and the action that opens it from its parent
    // menu, so each gets a name of its own.
    mnuInternet->menuAction()->setObjectName("mnuInternetEntry");
    entry(*mnuInternet, "mnuHomepage", tr("Tarnwick Software &Homepage"));
    entry(*mnuInternet, "mnuEmail", tr("Send E-&mail to Tarnwick Software"));
    entry(*mnuInternet, "mnuGuestbook", tr("&Sign the Tarnwick Software Guestbook"));
    // Goes into the Help menu again, below the submenu and not inside it.
    entry(*mnuHelp, "mnuAbout", tr("&About Tarnwick Vellorin .."));
}

}  // namespace vellorin::ui
