#include "ui/frm_about.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <string>

#include "engine/file_names.h"
#include "engine/key_value.h"
#include "engine/registry_keys.h"
#include "platform/runtime_error.h"
#include "ui/about_banner.h"
#include "ui/accessible_controls.h"
#include "ui/dialog_font.h"
#include "ui/event_guard.h"
#include "ui/fitted_font.h"
#include "ui/help_menu.h"
#include "ui/program_icon.h"
#include "ui/twip_geometry.h"
#include "ui/user_click.h"
#include "ui/windows_system_colors.h"

namespace vellorin::ui {

namespace {

using platform::HKEY;

// QT_TRANSLATE_NOOP only marks the text for the translation tools; tr(kDescription) looks it up at
// run time. The context given here must stay the class's full name, or tr finds no translation.
constexpr const char* kDescription = QT_TRANSLATE_NOOP(
    "vellorin::ui::frmAbout",
    "Tarnwick Vellorin is a small and simple application, that's really easy to use. It creates "
    "a back up of your ICQ contactlist, which means that if you have to reinstall you can easily "
    "restore your contactlist. You can of course do this manually, but if you don't know which "
    "files you should back up, this little application does the job for you. Very simple to use.");
constexpr const char* kDisclaimer = QT_TRANSLATE_NOOP(
    "vellorin::ui::frmAbout",
    "This version is FREEWARE and if you decide to use this application, I would appreciate if "
    "you would send me som feedback. (Click my name below.) See more info in the Help section of "
    "Vellorin.");

const QColor kLinkHighlight(255, 0, 0);

// The label belongs to `parent`, which deletes it, so callers keep plain pointers.
QLabel* makeLabel(QWidget& parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, &parent);
    label->setObjectName(name);
    return label;
}

void makeTextBlack(QLabel& label) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(palette);
}

}  // namespace

frmAbout::frmAbout(UiContext& context, QWidget* parent) : QDialog(parent), context_(context) {
    setObjectName("frmAbout");
    setFont(dialogFont());
    setWindowTitle(tr("About Tarnwick Vellorin v3.5"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // Sizes and positions are in twips. At 15 twips to a pixel, 5730 by 4155 makes a window of 382
    // by 277 pixels.
    setFixedSize(twipSize(*this, 5730, 4155));
    move(twipPoint(*this, 2340, 1935));
    // Without tracking, Qt sends moves only while a button is down, and mouseMoveEvent could not
    // turn the name back as the pointer passes.
    setMouseTracking(true);
    buildControls();
    Form_Load();
}

void frmAbout::buildControls() {
    picIcon = makeLabel(*this, "picIcon", {});
    picIcon->setPixmap(programIconPixmap(twipsToPixels(*this, 480)));
    markAsDecoration(*picIcon);  // the banner beside it says the name
    placeAt(*picIcon, 240, 240, 480, 480);

    Image1 = makeLabel(*this, "Image1", {});
    Image1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Image1->setLineWidth(2);
    Image1->setAlignment(Qt::AlignCenter);
    // The picture fills what the frame leaves free. At 15 twips to a pixel the label's 4155 by 705
    // twips are 277 by 47 pixels; less 2 pixels of frame on each side, that is 273 by 43.
    Image1->setPixmap(aboutBannerPixmap(twipSize(*this, 273 * 15, 43 * 15)));
    Image1->setAccessibleName(tr("Tarnwick Vellorin"));
    placeAt(*Image1, 1050, 240, 4155, 705);

    lblVersion = makeLabel(*this, "lblVersion", tr("Version 3.5.0"));
    placeAt(*lblVersion, 1080, 960);

    lblDescription = makeLabel(*this, "lblDescription", tr(kDescription));
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    makeTextBlack(*lblDescription);
    placeAt(*lblDescription, 1080, 1320, 3885, 1410);

    lblDisclaimer = makeLabel(*this, "lblDisclaimer", tr(kDisclaimer));
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    makeTextBlack(*lblDisclaimer);
    placeAt(*lblDisclaimer, 360, 2880, 3870, 825);

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    placeAt(*cmdOK, 4320, 2880, 1260, 345);

    cmdSysInfo = new QPushButton(tr("&System Info..."), this);
    cmdSysInfo->setObjectName("cmdSysInfo");
    placeAt(*cmdSysInfo, 4320, 3720, 1245, 345);

    Label1 = makeLabel(*this, "Label1", {});
    // On the line of the name beside it: both labels start their text at their top.
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The text comes later, in Form_Load. The box ends at 360 + 1335 = 1695 twips, just short of
    // the name, which starts at 1725.
    placeAt(*Label1, 360, 3840, 1335, 255);

    Label2 = makeLabel(*this, "Label2", QString::fromUtf8(kAuthorName));
    QFont linkFont = dialogFont();
    linkFont.setUnderline(true);
    Label2->setFont(linkFont);
    Label2->setCursor(Qt::PointingHandCursor);
    Label2->setAccessibleDescription(tr("Send e-mail to the author"));
    placeAt(*Label2, 1725, 3840);

    // Mouse tracking is not inherited from the window, so each control needs its own. A control
    // added to the window but not here would leave the name red when the pointer moves onto it.
    for (QWidget* control :
         std::initializer_list<QWidget*>{picIcon, Image1, lblVersion, lblDescription, lblDisclaimer,
                                         cmdOK, cmdSysInfo, Label1, Label2}) {
        control->setMouseTracking(true);
        control->installEventFilter(this);
    }

    setTabOrder(cmdOK, cmdSysInfo);
    cmdOK->setFocus();
    onUserClick(cmdOK, this, [this] { runGuarded(context_.ui, [this] { cmdOK_Click(); }); });
    onUserClick(cmdSysInfo, this,
                [this] { runGuarded(context_.ui, [this] { cmdSysInfo_Click(); }); });
}

void frmAbout::Form_Load() {
    Label1->setText(tr("Copyright %1 1999-").arg(QChar(169)));
    // Comes after the last setText, since the fit is measured on the captions as they stand. The
    // icon and the banner are left out because they hold pictures.
    fitCaptionsTogether(
        *this, {lblDescription, lblDisclaimer, Label1, Label2, lblVersion, cmdOK, cmdSysInfo});
}

void frmAbout::cmdOK_Click() {
    // Closing a visible QDialog goes through reject(), so a modal run ends with Rejected for OK as
    // well.
    close();
}

void frmAbout::cmdSysInfo_Click() {
    StartSysInfo();
}

void frmAbout::Label2_Click() {
    openAddress(context_.platform.shell, kAuthorMailAddress);
}

// Moves over the version leave the name's colour alone, so a click here is what turns a red name
// back.
void frmAbout::lblVersion_Click() {
    setLinkColor(systemColor(SystemColor::MenuText));
}

// Mouse moves come in quick succession; leaving early when the colour is already set spares a
// palette change and a repaint for each one.
void frmAbout::setLinkColor(const QColor& color) {
    QPalette palette = Label2->palette();
    if (palette.color(QPalette::WindowText) == color)
        return;
    palette.setColor(QPalette::WindowText, color);
    Label2->setPalette(palette);
}

// Returning true ends the event here; false, or the base class's answer, lets the control handle
// it as usual. The filter sits on the controls only, not on the window itself.
bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseMove:
            if (watched == Label2) {
                // The move must stop here: a plain label ignores it, so it would go on to the
                // window's mouseMoveEvent, which would take the red away at once.
                setLinkColor(kLinkHighlight);
                return true;
            }
            // The banner and the version leave the name as it is, and the move must not reach
            // the window behind them either.
            if (watched == Image1 || watched == lblVersion)
                return true;
            // The control still gets the move, so the buttons behave normally. If it then reaches
            // mouseMoveEvent too, the second setLinkColor finds nothing to change.
            setLinkColor(systemColor(SystemColor::MenuText));
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (watched != Label2 && watched != lblVersion)
                break;
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                // The second press of a double-click is no click of its own: a double-click
                // on the name opens the mailbox once.
                pressedControl_ = event->type() == QEvent::MouseButtonPress ? watched : nullptr;
            }
            return true;
        // A double-click arrives as press, release, double-click, release. The first release finds
        // pressedControl_ set and counts; the second finds it null and does not.
        case QEvent::MouseButtonRelease: {
            // Qt sends the release to the control that was pressed, even when the pointer has left
            // it, with a position relative to that control. The rect test is what lets the user
            // cancel by dragging away.
            auto* mouse = static_cast<QMouseEvent*>(event);
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget == nullptr || mouse->button() != Qt::LeftButton ||
                (watched != Label2 && watched != lblVersion))
                break;
            // A click counts when the button is released over the control it was pressed on.
            const bool clicked =
                pressedControl_ == watched && widget->rect().contains(mouse->position().toPoint());
            // Cleared before the click is handled, because that may open a message box and let
            // further events in.
            pressedControl_ = nullptr;
            if (clicked && watched == Label2)
                runGuarded(context_.ui, [this] { Label2_Click(); });
            else if (clicked)
                lblVersion_Click();
            return true;
        }
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

void frmAbout::mouseMoveEvent(QMouseEvent* event) {
    setLinkColor(systemColor(SystemColor::MenuText));
    QDialog::mouseMoveEvent(event);
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
    // A plain Escape is passed on as a click of cmdOK instead of QDialog's own reject. With a
    // modifier held it goes to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdOK->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmAbout::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // Line1: an etched separator, a grey line over a white one of two pixels.
    QPainter painter(this);
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.drawLine(twipPoint(*this, 90, 2735), twipPoint(*this, 5654, 2735));
    // The white line's two pixels lie from its y downwards, as on Windows, so it does not cover
    // the grey line a pixel above it.
    const QPoint whiteStart = twipPoint(*this, 105, 2750);
    const QPoint whiteEnd = twipPoint(*this, 5654, 2750);
    // A QRect made from two points includes both, so adding 1 to y gives two rows. At 15 twips to
    // a pixel, y 2750 falls on row 183 and fills 183 and 184, right below the grey line's row 182
    // from y 2735.
    painter.fillRect(QRect(whiteStart, QPoint(whiteEnd.x(), whiteStart.y() + 1)), Qt::white);
}

void frmAbout::StartSysInfo() {
    try {
        std::string toolPath;
        // Once this value can be read, the second location is not tried, even if the tool does not
        // start: control then falls through to the message. A RuntimeError from the lookup or the
        // start takes the same way, while other exceptions pass to the caller.
        if (GetKeyValue(platform::HKEY_LOCAL_MACHINE, kSysInfoKey, kSysInfoValue, toolPath)) {
            if (startTool(toolPath))
                return;
        } else if (GetKeyValue(platform::HKEY_LOCAL_MACHINE, kSysInfoLocationKey,
                               kSysInfoLocationValue, toolPath)) {
            // The value names a folder here, not a program: "C:\Shared" becomes
            // "C:\Shared\MSINFO32.EXE". The file is checked before the shell is asked to start it.
            const std::string program = toolPath + kSysInfoProgram;
            if (context_.platform.files.isPlainFile(program) && startTool(program))
                return;
        }
    } catch (const platform::RuntimeError&) {
        // Every failure on the way ends in the one message below.
    }
    showUnavailable();
}

bool frmAbout::startTool(const std::string& commandLine) {
    // An empty command line names no program at all.
    if (commandLine.empty())
        return false;
    return context_.platform.shell.startProgram(commandLine);
}

void frmAbout::showUnavailable() {
    // The message text is handed over as UTF-8, which toStdString produces.
    context_.ui.showMessage(
        {.text = tr("System Information Is Unavailable At This Time").toStdString(),
         .icon = MessageIcon::None});
}

bool frmAbout::GetKeyValue(HKEY KeyRoot, const std::string& KeyName, const std::string& SubKeyRef,
                           std::string& KeyVal) {
    // The namespace must be spelled out: inside the class the bare name finds this member, which
    // hides the free function and takes no registry argument.
    return vellorin::GetKeyValue(context_.platform.registry, KeyRoot, KeyName, SubKeyRef, KeyVal);
}

}  // namespace vellorin::ui
