// The program's faces come from its own font files, whatever fontconfig offers: the design face
// in both weights and the greeting's face, at the sizes asked for.
#include "ui/dialog_font.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QRawFont>

#include "gui_test_support.h"

namespace vellorin::ui {
namespace {

TEST(ProgramFonts, TheWindowsAreDrawnInTheProgramsOwnFaces) {
    testing::guiApplication();
    ASSERT_TRUE(missingFontReport().isEmpty()) << missingFontReport().toStdString();
    struct Case {
        QFont font;
        const char* family;
        bool bold;
    };
    QFont bold = designFont(9.75);
    bold.setBold(true);
    const Case cases[] = {
        {designFont(8.0), kDesignFamily, false},
        {dialogFont(), kDesignFamily, false},
        {bold, kDesignFamily, true},
        {greetingFont(12.0), kGreetingFamily, true},
        {QApplication::font(), kDesignFamily, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font.toString().toStdString());
        const QFontInfo drawn(c.font);
        EXPECT_EQ(drawn.family().toStdString(), c.family);
        EXPECT_EQ(drawn.bold(), c.bold);
    }
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), 8.0);
}

// A desktop with faces of the same names (fonts-liberation) does not draw its own in their place:
// each face is the very file the program loaded.
TEST(ProgramFonts, TheFacesDrawnAreTheProgramsOwnFiles) {
    testing::guiApplication();
    const QStringList files = programFontFiles();
    ASSERT_EQ(files.size(), 4);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QRawFont loaded(file, 11);
        ASSERT_TRUE(loaded.isValid());
        QFont font = loaded.familyName() == kGreetingFamily ? greetingFont(8.0) : designFont(8.0);
        font.setBold(loaded.weight() >= QFont::Bold);
        font.setItalic(loaded.style() != QFont::StyleNormal);
        const QRawFont drawn = QRawFont::fromFont(font);
        EXPECT_EQ(drawn.familyName(), loaded.familyName());
        EXPECT_EQ(drawn.styleName(), loaded.styleName());
        EXPECT_EQ(drawn.fontTable("head"), loaded.fontTable("head")) << "another file of that face";
    }
}

// The widths the layouts count on: Arial's, whichever hinting the desktop's fontconfig asks for.
TEST(ProgramFonts, TheDesignFaceHasArialsWidths) {
    testing::guiApplication();
    const QFont font = designFont(8.0);
    const QFontMetricsF metrics(font);
    // Advances in font units, 2048 to the em.
    const std::pair<QChar, int> advances[] = {{'W', 1933}, {'i', 455}, {' ', 569}, {'0', 1139}};
    const double em = QFontInfo(font).pixelSize();
    EXPECT_EQ(em, 11);  // 8 points at 96 dots per inch, as Windows rounds them
    for (const auto& [letter, units] : advances) {
        EXPECT_NEAR(metrics.horizontalAdvance(QString(10, letter)), 10 * units * em / 2048, 1.5)
            << QString(letter).toStdString();
    }
}

}  // namespace
}  // namespace vellorin::ui
