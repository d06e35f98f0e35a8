// The About window: the program's icon, name banner, version, description and freeware note,
// the copyright line whose author's name is a mail link, and a button that starts the system
// information tool.
//
// Modal, shown through UserInterface::execModal. The author's name turns red while the pointer
// moves over it and back to the menu text colour when the pointer moves over the window's other
// controls or background (not over the banner or the version, which change nothing) and when the
// version is clicked. OK is the default and the cancel button; Enter presses the button that has
// the focus.
//
// The tool is found through the registry: first the full path under
// "SOFTWARE\Microsoft\Shared Tools\MSINFO" (value "PATH"); only when that value cannot be read,
// the folder under "SOFTWARE\Microsoft\Shared Tools Location" (value "MSINFO") with
// "\MSINFO32.EXE" behind it, which must be a plain file. Every way it cannot start ends in the
// one box "System Information Is Unavailable At This Time"; the window stays open.
#pragma once

#include <QColor>
#include <QDialog>
#include <string>

#include "platform/registry.h"
#include "ui/ui_context.h"

class QLabel;
class QPushButton;

namespace vellorin::ui {

// The mailbox behind the author's name: the maker's general one.
inline constexpr const char* kAuthorMailAddress = "mailto:info@tarnwick.example.com";
inline constexpr const char* kAuthorName = "Tarn Wickstr\u00f6m";

class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout(UiContext& context, QWidget* parent = nullptr);

    void cmdOK_Click();
    void cmdSysInfo_Click();
    void Label2_Click();
    void lblVersion_Click();

    // Starts the system information tool, or shows that it is unavailable.
    void StartSysInfo();

    // vellorin::GetKeyValue (engine/key_value.h) on the window's registry.
    bool GetKeyValue(platform::HKEY KeyRoot, const std::string& KeyName,
                     const std::string& SubKeyRef, std::string& KeyVal);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void setLinkColor(const QColor& color);
    // Starts `commandLine` through the shell; false when it cannot be started.
    bool startTool(const std::string& commandLine);
    void showUnavailable();

    UiContext& context_;

    QLabel* picIcon = nullptr;          // the program's icon
    QLabel* Image1 = nullptr;           // the name banner
    QLabel* lblVersion = nullptr;       // the version
    QLabel* lblDescription = nullptr;   // what the program does
    QLabel* lblDisclaimer = nullptr;    // the freeware note
    QPushButton* cmdOK = nullptr;       // closes the window
    QPushButton* cmdSysInfo = nullptr;  // starts the system information tool
    QLabel* Label1 = nullptr;           // the copyright line
    QLabel* Label2 = nullptr;           // the author's name, a mail link
    // The name or the version while the left button, pressed on it, is down; else null.
    QObject* pressedControl_ = nullptr;
};

}  // namespace vellorin::ui
