#include "app/startup.h"

#include <QApplication>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <utility>

#include "platform/ansi_code_page.h"
#include "platform/platform.h"
#include "platform/wine/desktop_shell.h"
#include "platform/wine/prefix.h"
#include "platform/wine/registry/wine_program_activity.h"
#include "platform/wine/registry/wine_registry.h"
#include "platform/wine/system_user_account.h"
#include "platform/wine/wine_file_system.h"
#include "ui/dialog_font.h"
#include "ui/event_guard.h"
#include "ui/frm_vellorin.h"
#include "ui/frm_welcome.h"
#include "ui/guarded_application.h"
#include "ui/program_icon.h"
#include "ui/ui_context.h"
#include "ui/user_interface.h"

namespace vellorin::app {

namespace {

// What Qt says while it connects to the display. Its platform plugin ends the process with a
// fatal message when the display cannot be reached; the user then hears one plain sentence
// instead. Anything else said meanwhile is passed on once the connection stands.
QStringList startupMessages;

void holdStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        std::cerr << kUnreachableDisplayMessage << '\n';
        std::_Exit(1);
    }
    startupMessages << qFormatLogMessage(type, context, message);
}

// Connects to the display (the application's construction); see holdStartupMessage.
std::unique_ptr<ui::GuardedApplication> connectToDisplay(int& argc, char** argv) {
    qInstallMessageHandler(holdStartupMessage);
    auto application = std::make_unique<ui::GuardedApplication>(argc, argv);
    qInstallMessageHandler(nullptr);
    for (const QString& message : std::exchange(startupMessages, {}))
        std::cerr << message.toStdString() << '\n';
    return application;
}

bool isSet(const EnvironmentReader& environment, const char* name) {
    const char* value = environment(name);
    return value != nullptr && *value != '\0';
}

// Everything the windows work with, built on one prefix.
struct RealPlatform {
    explicit RealPlatform(const platform::Prefix& prefix)
        : files(prefix), registry(prefix), shell(prefix), programs(prefix) {}

    platform::WineFileSystem files;
    platform::WineRegistry registry;
    platform::SystemUserAccount user;
    platform::DesktopShell shell;
    platform::WineProgramActivity programs;
    platform::Platform platform{files, registry, user, shell, &programs};
};

}  // namespace

std::optional<platform::Prefix> locatePrefix(const platform::PrefixEnvironment& environment,
                                             UserDialogs& dialogs) {
    try {
        return platform::Prefix::locate(environment);
    } catch (const platform::PrefixError& error) {
        dialogs.showMessage({.text = error.what(), .icon = MessageIcon::Critical});
        return std::nullopt;
    }
}

StartupWindows::StartupWindows(QApplication& application, ui::UiContext& context)
    : application_(application), context_(context) {}

StartupWindows::~StartupWindows() = default;

void StartupWindows::start() {
    application_.setQuitOnLastWindowClosed(false);
    auto* greeting = new ui::frmWelcome(context_.platform.user, [this] { showMainWindow(); });
    greeting->setDismissHandler([] { QCoreApplication::quit(); });
    greeting->show();
}

void StartupWindows::showMainWindow() {
    ui::runGuarded(context_.ui,
                   [this] { mainWindow_ = std::make_unique<ui::frmVellorin>(context_); });
    if (!mainWindow_) {
        QCoreApplication::quit();
        return;
    }
    mainWindow_->show();
    application_.setQuitOnLastWindowClosed(true);
}

bool displayAvailable(const EnvironmentReader& environment) {
    return isSet(environment, "QT_QPA_PLATFORM") || isSet(environment, "DISPLAY") ||
           isSet(environment, "WAYLAND_DISPLAY");
}

int run(int argc, char** argv) {
    if (!displayAvailable([](const char* name) { return std::getenv(name); })) {
        std::cerr << kNoDisplayMessage << '\n';
        return 1;
    }
    // The program reads no command line, Qt's own options included: only the program's name is
    // handed on.
    int qtArgc = argc > 0 ? 1 : 0;
    const std::unique_ptr<ui::GuardedApplication> connected = connectToDisplay(qtArgc, argv);
    ui::GuardedApplication& application = *connected;
    application.setApplicationName(QStringLiteral("Vellorin"));
    application.setWindowIcon(ui::programIcon());
    ui::useDesignFontForApplication();
    // The windows' message boxes; the application has its own for errors that escape.
    ui::QtUserInterface screen;

    const std::optional<platform::Prefix> prefix =
        locatePrefix(platform::PrefixEnvironment::fromProcess(), screen);
    if (!prefix)
        return 1;
    RealPlatform real(*prefix);
    // Text in byte formats (the "A" registry calls, the information file) is in the prefix's
    // ANSI code page, as Wine's own programs see it.
    platform::useRegistryAnsiCodePage(real.registry);
    ui::UiContext context{real.platform, screen};
    int exitCode = 0;
    {
        StartupWindows windows(application, context);
        windows.start();
        exitCode = application.exec();
    }
    // The greeting deletes itself through a deferred delete; let it go before the platform.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return exitCode;
}

}  // namespace vellorin::app
