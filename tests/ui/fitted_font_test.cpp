// Captions made to fit their fixed-size controls.
#include "ui/fitted_font.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "gui_test_support.h"
#include "ui/dialog_font.h"

namespace vellorin::ui {
namespace {

TEST(FittedFont, DrawnCaptionLeavesOutTheMnemonicMark) {
    const std::pair<QString, QString> cases[] = {
        {"&Exit", "Exit"}, {"ICQ &back up ..", "ICQ back up .."},
        {"R&&D", "R&D"},   {"Next >>", "Next >>"},
        {"end&", "end&"},  {"", ""},
    };
    for (const auto& [caption, drawn] : cases)
        EXPECT_EQ(drawnCaption(caption), drawn) << caption.toStdString();
}

// Each kind of captioned control on its own: a caption that fits keeps the font, one a little too
// long for the control is set smaller until it fits, and one that cannot fit stops at the
// smallest size.
TEST(FittedFont, ShrinksACaptionUntilItFitsButNotBelowTheSmallestSize) {
    testing::guiApplication();
    std::vector<std::unique_ptr<QWidget>> controls;
    controls.push_back(std::make_unique<QLabel>());
    controls.push_back(std::make_unique<QCheckBox>());
    controls.push_back(std::make_unique<QRadioButton>());
    controls.push_back(std::make_unique<QPushButton>());
    const auto setCaption = [](QWidget& control, const QString& caption) {
        if (auto* label = qobject_cast<QLabel*>(&control))
            label->setText(caption);
        else
            static_cast<QAbstractButton&>(control).setText(caption);
    };
    const QFont designed = designFont(8.0);
    for (const auto& control : controls) {
        SCOPED_TRACE(control->metaObject()->className());
        control->setFont(designed);
        setCaption(*control, "I want to BACK UP my ICQ Contact List(s)");
        // The narrowest width at which the caption fits at its design size, then 8 pixels less.
        int width = 50;
        control->resize(width, 20);
        while (!captionFits(*control, designed))
            control->resize(++width, 20);
        fitCaptionsTogether(*control, {control.get()});
        EXPECT_EQ(control->font(), designed);

        control->resize(width - 8, 20);
        fitCaptionsTogether(*control, {control.get()});
        EXPECT_TRUE(captionFits(*control, control->font()));
        EXPECT_LT(control->font().pointSizeF(), 8.0);
        QFont oneStepLarger = control->font();
        oneStepLarger.setPointSizeF(oneStepLarger.pointSizeF() + 0.25);
        EXPECT_FALSE(captionFits(*control, oneStepLarger)) << "shrunk further than needed";

        setCaption(*control, QString(200, 'W'));
        fitCaptionsTogether(*control, {control.get()});
        EXPECT_EQ(control->font().pointSizeF(), kSmallestCaptionPointSize);
    }
}

TEST(FittedFont, AWrappingLabelFitsItsBoxInWidthAndHeight) {
    testing::guiApplication();
    QLabel label("one two three four five six seven eight nine ten eleven twelve");
    label.setWordWrap(true);
    label.setFont(designFont(8.25));
    label.resize(100, 45);
    fitCaptionsTogether(label, {&label});
    EXPECT_TRUE(captionFits(label, label.font()));
    EXPECT_LT(label.font().pointSizeF(), 8.25);
}

// A window's captions of one kind shrink together: the tightest sets the size of all of them, a
// link of that kind (underlined) goes with them, and text of another kind keeps its size.
TEST(FittedFont, CaptionsOfOneKindShareOneSize) {
    testing::guiApplication();
    QWidget window;
    const QFont designed = designFont(8.0);
    QFont bold = designFont(9.75);
    bold.setBold(true);
    QFont link = designed;
    link.setUnderline(true);
    auto* roomy = new QCheckBox("Bookmarks", &window);
    auto* tight = new QCheckBox("Contact List(s)", &window);
    auto* name = new QLabel("Author", &window);
    auto* heading = new QLabel("ICQ path:", &window);
    roomy->setFont(designed);
    tight->setFont(designed);
    name->setFont(link);
    heading->setFont(bold);
    roomy->resize(200, 20);
    heading->resize(200, 20);
    name->resize(200, 20);
    tight->resize(200, 20);

    fitCaptionsTogether(window, {roomy, tight});
    EXPECT_EQ(tight->font(), designed) << "captions that fit keep their size";

    int width = 200;
    while (captionFits(*tight, designed))
        tight->resize(--width, 20);
    tight->resize(width - 6, 20);
    fitCaptionsTogether(window, {roomy, tight});
    const double shared = tight->font().pointSizeF();
    EXPECT_LT(shared, 8.0);
    EXPECT_TRUE(captionFits(*tight, tight->font()));
    EXPECT_EQ(roomy->font().pointSizeF(), shared);
    EXPECT_EQ(name->font().pointSizeF(), shared);
    EXPECT_TRUE(name->font().underline());
    EXPECT_EQ(heading->font(), bold);
}

}  // namespace
}  // namespace vellorin::ui
