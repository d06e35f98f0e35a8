// The look the program gives its windows whatever the desktop asks for.
#include "ui/program_look.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QProxyStyle>
#include <QStyleFactory>

#include "gui_test_support.h"

namespace vellorin::ui {
namespace {

// Fusion as a desktop theme that puts pictures on dialog buttons sets it up.
class PicturesOnButtonsStyle : public QProxyStyle {
public:
    PicturesOnButtonsStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// The buttons of a message box in `style`: whether any of them shows a picture.
bool buttonsShowPictures(QStyle& style) {
    QDialogButtonBox buttons;
    buttons.setStyle(&style);
    buttons.setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    for (QAbstractButton* button : buttons.buttons()) {
        if (!button->icon().isNull())
            return true;
    }
    return false;
}

TEST(ProgramStyle, MessageBoxButtonsShowTheirCaptionsAloneWhateverTheDesktopThemeSays) {
    testing::guiApplication();
    PicturesOnButtonsStyle desktop;
    ASSERT_TRUE(buttonsShowPictures(desktop)) << "the desktop's style shows no pictures anyway";
    ProgramStyle look(new PicturesOnButtonsStyle);
    EXPECT_FALSE(buttonsShowPictures(look));
}

}  // namespace
}  // namespace vellorin::ui
