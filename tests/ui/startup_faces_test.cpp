// The start loads the greeting's faces first and the program's other faces while the greeting
// waits for OK, once fontconfig has read its configuration on a thread of its own. This program
// starts as the program does: no face is loaded before the greeting's (it has a main() of its own,
// without the GUI tests' usual look).
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRawFont>
#include <vector>

#include "app/startup.h"
#include "fixed_user.h"
#include "gui_test_support.h"
#include "platform/platform.h"
#include "platform/wine/registry/wine_registry.h"
#include "platform/wine/wine_file_system.h"
#include "recording_shell.h"
#include "recording_ui.h"
#include "temp_prefix.h"
#include "ui/dialog_font.h"
#include "ui/font_configuration.h"
#include "ui/frm_vellorin.h"
#include "ui/frm_welcome.h"
#include "ui/program_look.h"
#include "ui/ui_context.h"

namespace vellorin::app {
namespace {

// How many of the program's font files hold `face`: its family, its style and its very tables.
int programFilesHolding(const QRawFont& face, const QStringList& files) {
    int holding = 0;
    for (const QString& file : files) {
        const QRawFont loaded(file, 11);
        holding += loaded.familyName() == face.familyName() &&
                   loaded.styleName() == face.styleName() &&
                   loaded.fontTable("head") == face.fontTable("head");
    }
    return holding;
}

// The greeting and the main window are each drawn in the very files the program loads, the main
// window's bold captions too, and in the families they are designed for.
TEST(StartupFaces, EveryWindowIsDrawnInTheProgramsOwnFilesWhenTheGreetingComesFirst) {
    // As at the program's start, fontconfig reads its configuration while the application is made.
    const ui::FontConfigurationReadAhead fontConfiguration;
    QApplication& application = testing::guiApplication();
    ui::loadGreetingFacesFirst();
    ui::useProgramLook();
    testing::TempPrefix prefix;
    platform::WineFileSystem files{prefix.prefix()};
    platform::WineRegistry registry{prefix.prefix()};
    testing::FixedUser user;
    testing::RecordingShell shell;
    platform::Platform platform{files, registry, user, shell};
    testing::RecordingUi seam;
    ui::UiContext context{platform, seam};
    StartupWindows windows{application, context};
    windows.start();
    auto& greeting = testing::findWidget<ui::frmWelcome>("frmWelcome");
    testing::showWindow(greeting);
    struct Drawn {
        const char* control;
        QFont font;
        const char* family;
    };
    std::vector<Drawn> drawn{
        {"lblWelcome", testing::findWidget<QLabel>(greeting, "lblWelcome").font(),
         ui::kGreetingFamily},
        {"Label1", testing::findWidget<QLabel>(greeting, "Label1").font(), ui::kDesignFamily},
        {"Command1", testing::findWidget<QPushButton>(greeting, "Command1").font(),
         ui::kDesignFamily},
    };
    for (int i = 0; i < 20 && QApplication::topLevelWidgets().size() < 2; ++i)
        testing::processEvents();
    testing::clickButton(testing::findWidget<QPushButton>(greeting, "Command1"));
    ASSERT_NE(windows.mainWindow(), nullptr);
    drawn.push_back({"Frame1",
                     testing::findWidget<QGroupBox>(*windows.mainWindow(), "Frame1").font(),
                     ui::kDesignFamily});
    ASSERT_TRUE(drawn.back().font.bold());

    // The faces as drawn, before anything else asks for the program's fonts.
    std::vector<QRawFont> faces;
    for (const Drawn& control : drawn)
        faces.push_back(QRawFont::fromFont(control.font));
    const QStringList fontFiles = ui::programFontFiles();
    ASSERT_EQ(fontFiles.size(), 4);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(drawn[i].control);
        EXPECT_EQ(faces[i].familyName().toStdString(), drawn[i].family);
        EXPECT_EQ(faces[i].styleName().toStdString(), drawn[i].font.bold() ? "Bold" : "Regular");
        EXPECT_EQ(programFilesHolding(faces[i], fontFiles), 1) << "not the program's own file";
    }
    windows.mainWindow()->close();
}

}  // namespace
}  // namespace vellorin::app
