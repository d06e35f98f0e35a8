// The program finds its faces' files through fontconfig, by family and style, wherever the
// distribution keeps them: here under a configuration whose only folder is laid out as Fedora
// lays out its fonts (share/fonts/<package>/), with none of Debian's folders in it. It has a
// main() of its own: fontconfig's configuration is chosen before the application starts.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QFontInfo>
#include <QString>
#include <filesystem>
#include <fstream>

#include "gui_test_support.h"
#include "ui/dialog_font.h"

namespace vellorin::ui {
namespace {

namespace fs = std::filesystem;

struct FontCopy {
    const char* debianFile;
    const char* folder;  // below share/fonts, as another distribution names it
};

constexpr FontCopy kCopies[] = {
    {"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", "liberation-sans-fonts"},
    {"/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf", "liberation-sans-fonts"},
    {"/usr/share/fonts/truetype/liberation2/LiberationSans-BoldItalic.ttf",
     "liberation-sans-fonts"},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "dejavu-sans-fonts"},
};

// Copies the faces into `root`/share/fonts and writes a configuration that holds that folder
// alone; returns the configuration's path.
fs::path fontsLaidOutElsewhere(const fs::path& root) {
    for (const FontCopy& copy : kCopies) {
        const fs::path folder = root / "share" / "fonts" / copy.folder;
        fs::create_directories(folder);
        fs::copy_file(copy.debianFile, folder / fs::path(copy.debianFile).filename());
    }
    const fs::path configuration = root / "fonts.conf";
    std::ofstream(configuration) << "<?xml version=\"1.0\"?>\n"
                                    "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                                    "<fontconfig>\n  <dir>"
                                 << (root / "share" / "fonts").string() << "</dir>\n  <cachedir>"
                                 << (root / "cache").string() << "</cachedir>\n</fontconfig>\n";
    return configuration;
}

TEST(ProgramFonts, AreFoundThroughFontconfigWhereverTheDistributionKeepsThem) {
    char pattern[] = "/tmp/vellorin-fonts-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path root = pattern;
    ASSERT_EQ(::setenv("FONTCONFIG_FILE", fontsLaidOutElsewhere(root).c_str(), 1), 0);
    testing::guiApplication();

    EXPECT_TRUE(missingFontReport().isEmpty()) << missingFontReport().toStdString();
    const QStringList files = programFontFiles();
    EXPECT_EQ(files.size(), 4);
    for (const QString& file : files)
        EXPECT_TRUE(file.startsWith(QString::fromStdString(root.string()))) << file.toStdString();
    QFont bold = designFont(8.25);
    bold.setBold(true);
    EXPECT_EQ(QFontInfo(designFont(8.25)).family().toStdString(), kDesignFamily);
    EXPECT_EQ(QFontInfo(bold).family().toStdString(), kDesignFamily);
    EXPECT_TRUE(QFontInfo(bold).bold());
    EXPECT_EQ(QFontInfo(greetingFont(12)).family().toStdString(), kGreetingFamily);
    fs::remove_all(root);
}

}  // namespace
}  // namespace vellorin::ui
