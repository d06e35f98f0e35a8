#include "ui/frm_welcome.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <string>

#include "engine/user_dialogs.h"
#include "platform/code_page.h"
#include "ui/dialog_font.h"
#include "ui/etched_panel.h"
#include "ui/fitted_font.h"
#include "ui/twip_geometry.h"
#include "ui/user_click.h"
#include "ui/window_placement.h"

namespace vellorin::ui {

namespace {

constexpr platform::DWORD kNameBufferSize = 257;  // the name and its terminating zero

// The window's client area and the etched rectangle's corners, in twips.
constexpr int kClientWidth = 4695;
constexpr int kClientHeight = 2295;
constexpr TwipCorners kFrame{120, 120, 4560, 2160};

QFont standardFont() {
    return designFont(8.0);
}

QLabel* makeLabel(QWidget& parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, &parent);
    label->setObjectName(QString::fromLatin1(name));
    // Plain text: "<unknown>" and names with markup characters show as they are.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(standardFont());
    return label;
}

}  // namespace

QString greetingUserName(platform::UserAccount& user) {
    std::string buffer(kNameBufferSize, ' ');
    platform::DWORD size = kNameBufferSize;
    if (user.GetUserNameA(buffer.data(), &size) == 0)
        return QStringLiteral("<unknown>");
    // The size counts the terminating zero; a size the buffer cannot hold is cut to the buffer.
    const std::size_t length = std::min<std::size_t>(size == 0 ? 0 : size - 1, kNameBufferSize);
    return QString::fromStdString(platform::fromAnsi(std::string_view(buffer).substr(0, length)));
}

frmWelcome::frmWelcome(platform::UserAccount& user, std::function<void()> showMainWindow,
                       QWidget* parent)
    : QDialog(parent), user_(user), showMainWindow_(std::move(showMainWindow)) {
    setObjectName(QStringLiteral("frmWelcome"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromStdString(applicationTitle()));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    buildControls();
    Form_Load();
}

void frmWelcome::buildControls() {
    setFixedSize(twipSize(*this, kClientWidth, kClientHeight));

    lblWelcome = makeLabel(*this, "lblWelcome", {});
    lblWelcome->setFont(greetingFont(12.0));
    placeAt(*lblWelcome, 240, 240, 4440, 375);

    Label1 =
        makeLabel(*this, "Label1", tr("Tarnwick Vellorin will now try to locate your ICQ folder."));
    placeAt(*Label1, 120, 840, 4440, 195);

    Label2 =
        makeLabel(*this, "Label2", tr("If this fails you have to specify the location manually."));
    placeAt(*Label2, 120, 1080, 4440, 195);

    Command1 = new QPushButton(tr("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(standardFont());
    Command1->setDefault(true);
    placeAt(*Command1, 1800, 1560, 1095, 375);
    onUserClick(Command1, this, [this] { Command1_Click(); });
    fitCaptionsTogether(*this, {Label1, Label2, Command1});

    // Where a window manager leaves Alt+F4 to the program, it closes the window as the title
    // bar's close button does: the program ends without the main window.
    auto* altF4 = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    altF4->setContext(Qt::WindowShortcut);
    connect(altF4, &QShortcut::activated, this, [this] { close(); });
}

void frmWelcome::Form_Load() {
    lblWelcome->setText(tr("Hi %1.").arg(greetingUserName(user_)));
    lblWelcome->setAccessibleName(lblWelcome->text());
    fitCaptionsTogether(*this, {lblWelcome});
}

void frmWelcome::setDismissHandler(std::function<void()> handler) {
    dismissed_ = std::move(handler);
}

QString frmWelcome::greeting() const {
    return lblWelcome->text();
}

void frmWelcome::Command1_Click() {
    okChosen_ = true;
    close();
    if (showMainWindow_)
        showMainWindow_();
}

void frmWelcome::closeEvent(QCloseEvent* event) {
    QDialog::closeEvent(event);
    if (event->isAccepted() && !okChosen_ && dismissed_)
        dismissed_();
}

// The window has no cancel button, so Esc closes nothing; every other key goes on as usual
// (Enter and the space bar press OK).
void frmWelcome::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The etched rectangle: top and left edge in the window colour, bottom and right edge in the
// inactive title bar colour.
void frmWelcome::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    paintEtchedPanel(painter, *this, kFrame);
}

void frmWelcome::showEvent(QShowEvent* event) {
    centreOnScreen(*this);
    QDialog::showEvent(event);
}

}  // namespace vellorin::ui
