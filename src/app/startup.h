// The program's start: the check for a desktop, the prefix, the real platform, the greeting
// window and then the main window; the program ends when the main window closes, or when the
// greeting is closed without OK.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "cli/command_line.h"
#include "engine/user_dialogs.h"
#include "platform/wine/prefix.h"

class QApplication;

namespace vellorin::ui {
class frmVellorin;
struct UiContext;
}  // namespace vellorin::ui

namespace vellorin::app {

// Said on standard error, instead of a toolkit error, when there is no desktop to show on.
inline constexpr const char* kNoDisplayMessage =
    "Vellorin needs a graphical desktop: no display was found (DISPLAY is not set).";

// Said instead of the toolkit's own report when the display that is set cannot be reached.
inline constexpr const char* kUnreachableDisplayMessage =
    "Vellorin needs a graphical desktop: the display it was given cannot be reached.";

// Reads an environment variable; null when it is not set.
using EnvironmentReader = std::function<const char*(const char*)>;

// True when the windows have somewhere to go: a platform chosen through QT_QPA_PLATFORM, or an
// X11 or Wayland display in DISPLAY or WAYLAND_DISPLAY (set and not empty).
bool displayAvailable(const EnvironmentReader& environment);

// The prefix `environment` chooses; when none can be used, its reason is shown once in a
// critical box and the result is empty.
std::optional<platform::Prefix> locatePrefix(const platform::PrefixEnvironment& environment,
                                             UserDialogs& dialogs);

// The windows of one run: the greeting, then, after OK, the main window. While the greeting
// waits for OK (once it has been painted) the warm-up runs and the main window's controls are
// built; its opening (which may show a box) runs only at OK, before it is displayed. Until it
// is shown, closing a window does not end the program by itself; closing the greeting without
// OK ends it; afterwards the program ends when the main window closes.
class StartupWindows {
public:
    StartupWindows(QApplication& application, ui::UiContext& context);
    ~StartupWindows();

    // Runs once the greeting has been painted, before the main window's controls are built:
    // work that the main window's opening would otherwise wait for.
    void setWarmUp(std::function<void()> warmUp) { warmUp_ = std::move(warmUp); }

    // Runs when the user asks for the main window, before it opens: waits for what the warm-up
    // started, or does it then when the warm-up never ran.
    void setBeforeOpening(std::function<void()> beforeOpening) {
        beforeOpening_ = std::move(beforeOpening);
    }

    // Shows the greeting window.
    void start();

    // The main window once OK has created it.
    ui::frmVellorin* mainWindow() const { return mainWindow_.get(); }

private:
    void prepareMainWindow();
    void showMainWindow();

    QApplication& application_;
    ui::UiContext& context_;
    std::function<void()> warmUp_;
    std::function<void()> beforeOpening_;
    std::unique_ptr<ui::frmVellorin> builtAhead_;  // its controls built, not yet opened
    std::unique_ptr<ui::frmVellorin> mainWindow_;
};

// The window on the prefix `commandLine` chooses. Returns 0 after a normal end, 1 when there is
// no display or no usable prefix (both reported to the user).
int runWindow(int argc, char** argv, const cli::CommandLine& commandLine);

}  // namespace vellorin::app
