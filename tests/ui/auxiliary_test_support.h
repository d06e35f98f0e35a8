// What the tests of the new-folder dialog, the Help menu and the About window share: the
// QApplication, finding controls by name, a recording shell, and a platform on a temporary
// prefix with a real system.reg.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/wine_file_system.h"
#include "platform/wine_registry.h"
#include "recording_ui.h"
#include "temp_prefix.h"
#include "ui/ui_context.h"

// Lets GoogleTest print a QString readably when an assertion on it fails.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace vellorin::testing {

// One QApplication for the whole test program, on the offscreen platform.
inline QApplication& guiApplication() {
    static int argc = 1;
    static char name[] = "vellorin-tests";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// The child of `root` named `name`; throws, naming what is there, when it is missing.
template <typename T>
T& child(const QObject& root, const char* name) {
    if (T* found = root.findChild<T*>(QString::fromLatin1(name)))
        return *found;
    std::string names;
    for (const QObject* object : root.findChildren<QObject*>()) {
        if (!object->objectName().isEmpty())
            names += " " + object->objectName().toStdString();
    }
    throw std::runtime_error("no control " + std::string(name) + " in " +
                             root.objectName().toStdString() + "; there are:" + names);
}

// The shell seam: records what the program hands over and answers from a flag.
class RecordingShell : public platform::Shell {
public:
    struct Opened {
        unsigned long long window;
        std::string operation;
        std::string file;
        bool parametersNull;
        std::string directory;
        int showCommand;
    };

    long ShellExecuteA(unsigned long long window, std::string_view operation, std::string_view file,
                       const char* parameters, std::string_view directory,
                       int showCommand) override {
        opened.push_back({window, std::string(operation), std::string(file), parameters == nullptr,
                          std::string(directory), showCommand});
        return openResult;
    }

    bool startProgram(std::string_view commandLine) override {
        started.emplace_back(commandLine);
        return canStart;
    }

    std::vector<Opened> opened;
    std::vector<std::string> started;
    long openResult = 42;  // above 32: the handler was started
    bool canStart = true;
};

class FixedUser : public platform::UserAccount {
public:
    int GetUserNameA(char* lpBuffer, platform::DWORD* pcbBuffer) override {
        constexpr char kName[] = "tester";
        if (*pcbBuffer < sizeof kName)
            return 0;
        std::memcpy(lpBuffer, kName, sizeof kName);
        *pcbBuffer = sizeof kName;
        return 1;
    }
};

// A temporary prefix with the real file system and registry, the recording shell and the
// recording user-dialog seam.
class AuxiliaryWindowTest : public ::testing::Test {
protected:
    AuxiliaryWindowTest() { guiApplication(); }

public:
    // Writes a value below HKEY_LOCAL_MACHINE into the prefix's system.reg.
    void writeValue(const char* key, const char* name, platform::DWORD type, const void* data,
                    platform::DWORD size) {
        platform::HKEY handle{};
        ASSERT_EQ(registry.RegCreateKeyA(platform::HKEY_LOCAL_MACHINE, key, &handle), 0);
        ASSERT_EQ(registry.RegSetValueExA(handle, name, 0, type,
                                          static_cast<const platform::BYTE*>(data), size),
                  0);
        registry.RegCloseKey(handle);
    }
    // A string value; `withZero` false leaves the terminating zero out of its size.
    void writeString(const char* key, const char* name, const std::string& text,
                     bool withZero = true) {
        writeValue(key, name, platform::REG_SZ, text.c_str(),
                   static_cast<platform::DWORD>(text.size() + (withZero ? 1 : 0)));
    }

protected:
    TempPrefix temp;
    platform::WineFileSystem files{temp.prefix()};
    platform::WineRegistry registry{temp.prefix()};
    FixedUser user;
    RecordingShell shell;
    platform::Platform platform{files, registry, user, shell};
    RecordingUi ui;
    ui::UiContext context{platform, ui};
};

}  // namespace vellorin::testing
