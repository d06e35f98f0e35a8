#include "app/startup.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <utility>

#include "app/prefix_environment.h"
#include "app/real_platform.h"
#include "cli/toolkit_options.h"
#include "platform/platform.h"
#include "platform/wine/prefix.h"
#include "platform/workers.h"
#include "ui/dialog_font.h"
#include "ui/event_guard.h"
#include "ui/font_configuration.h"
#include "ui/frm_vellorin.h"
#include "ui/frm_welcome.h"
#include "ui/guarded_application.h"
#include "ui/program_icon.h"
#include "ui/program_look.h"
#include "ui/program_translations.h"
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

// Runs `then` once the event loop is idle after `window` was first painted.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget& window, std::function<void()> then)
        : QObject(&window), then_(std::move(then)) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, then_);
        }
        return false;
    }

private:
    std::function<void()> then_;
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
    new AfterFirstPaint(*greeting, [this] { prepareMainWindow(); });
    greeting->show();
}

// The user reads the greeting meanwhile; a click on OK waits at most for what runs here.
void StartupWindows::prepareMainWindow() {
    if (builtAhead_ || mainWindow_)
        return;
    if (warmUp_)
        std::exchange(warmUp_, {})();
    ui::loadProgramFonts();
    try {
        builtAhead_ = std::make_unique<ui::frmVellorin>(context_, nullptr,
                                                        ui::frmVellorin::Opening::Deferred);
    } catch (...) {
        // Built again at OK, where a failure is reported.
        builtAhead_.reset();
    }
}

void StartupWindows::showMainWindow() {
    ui::loadProgramFonts();
    ui::runGuarded(context_.ui, [this] {
        if (beforeOpening_)
            std::exchange(beforeOpening_, {})();
        if (builtAhead_) {
            mainWindow_ = std::move(builtAhead_);
            mainWindow_->open();
        } else {
            mainWindow_ = std::make_unique<ui::frmVellorin>(context_);
        }
    });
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

int runWindow(int argc, char** argv, const cli::CommandLine& commandLine) {
    if (!displayAvailable([](const char* name) { return std::getenv(name); }) &&
        !cli::choosesDisplay(commandLine.toolkitOptions)) {
        std::cerr << kNoDisplayMessage << '\n';
        return 1;
    }
    // The program's own words are read already; Qt reads its options itself, and keeps them
    // while the application lives.
    cli::ToolkitArguments toolkit(argc > 0 ? argv[0] : "vellorin", commandLine.toolkitOptions);
    // fontconfig reads its configuration while the application connects, and the greeting's
    // faces wait for it; the read is over before the application (and its fonts) go.
    std::unique_ptr<ui::GuardedApplication> connected;
    const ui::FontConfigurationReadAhead fontConfiguration;
    connected = connectToDisplay(toolkit.argc(), toolkit.argv());
    ui::GuardedApplication& application = *connected;
    application.setApplicationName(QStringLiteral("Vellorin"));
    application.setDesktopFileName(QStringLiteral(VELLORIN_APP_ID));
    application.setWindowIcon(ui::programIcon());
    ui::installProgramTranslations(application);
    // The greeting's faces now, the others while the user reads it.
    ui::loadGreetingFacesFirst();
    ui::useProgramLook();
    // The windows' message boxes; the application has its own for errors that escape.
    ui::QtUserInterface screen;

    const std::optional<platform::Prefix> prefix =
        locatePrefix(prefixEnvironment(commandLine), screen);
    if (!prefix)
        return 1;
    RealPlatform real(*prefix);
    ui::UiContext context{real.platform, screen};
    int exitCode = 0;
    {
        StartupWindows windows(application, context);
        windows.setWarmUp([&real] {
            real.startReadingRegistry();
            platform::prepareThreadsAhead();
        });
        windows.setBeforeOpening([&real] { real.finishReadingRegistry(); });
        windows.start();
        exitCode = application.exec();
    }
    // The greeting deletes itself through a deferred delete; let it go before the platform.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return exitCode;
}

}  // namespace vellorin::app
