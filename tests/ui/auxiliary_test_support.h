// The fixture of the tests of the new-folder dialog, the Help menu and the About window: a
// platform on a temporary prefix with a real system.reg, the recording shell and the recording
// user-dialog seam. The QApplication, finding controls by name and a user's clicks come from
// gui_test_support.h.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "fixed_user.h"
#include "gui_test_support.h"
#include "platform/platform.h"
#include "platform/wine/registry/wine_registry.h"
#include "platform/wine/wine_file_system.h"
#include "recording_shell.h"
#include "recording_ui.h"
#include "registry_values.h"
#include "temp_prefix.h"
#include "ui/twip_geometry.h"
#include "ui/ui_context.h"

namespace vellorin::testing {

// Where a control of a window stands, in twips; a zero width and height leave the size out
// (a control sized to its text).
struct Placement {
    const char* control;
    int left, top, width = 0, height = 0;
};

inline void expectLaidOut(QWidget& window, std::initializer_list<Placement> placements) {
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.control);
        auto& control = findWidget<QWidget>(window, p.control);
        EXPECT_EQ(control.pos(), ui::twipPoint(window, p.left, p.top));
        if (p.width > 0) {
            EXPECT_EQ(control.size(), ui::twipSize(window, p.width, p.height));
        }
    }
}

// A temporary prefix with the real file system and registry, the recording shell and the
// recording user-dialog seam.
class AuxiliaryWindowTest : public ::testing::Test {
protected:
    AuxiliaryWindowTest() { guiApplication(); }

public:
    // Writes a value below HKEY_LOCAL_MACHINE into the prefix's system.reg.
    void writeValue(const char* key, const char* name, platform::DWORD type, const void* data,
                    platform::DWORD size) {
        ASSERT_EQ(writeRegistryValue(registry, key, name, type, data, size), 0);
    }
    // A string value; `withZero` false leaves the terminating zero out of its size.
    void writeString(const char* key, const char* name, const std::string& text,
                     bool withZero = true) {
        ASSERT_EQ(writeRegistryString(registry, key, name, text, withZero), 0);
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
