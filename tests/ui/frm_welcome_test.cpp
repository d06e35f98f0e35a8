// The greeting window: the user-name rule, its layout, and how it closes.
#include "ui/frm_welcome.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <cstring>
#include <optional>
#include <string>

#include "engine/user_dialogs.h"
#include "gui_test_support.h"
#include "ui/dialog_font.h"

namespace vellorin::ui {
namespace {

// GetUserNameA as Windows answers it: the name and its zero when they fit, else 0 and the size
// needed. Records what the caller handed in.
class FakeUserAccount : public platform::UserAccount {
public:
    explicit FakeUserAccount(std::optional<std::string> name) : name_(std::move(name)) {}

    int GetUserNameA(char* lpBuffer, platform::DWORD* pcbBuffer) override {
        sizeGiven = *pcbBuffer;
        bufferGiven.assign(lpBuffer, *pcbBuffer);
        if (!name_)
            return 0;
        const auto needed = static_cast<platform::DWORD>(name_->size() + 1);
        if (needed > *pcbBuffer) {
            *pcbBuffer = needed;
            return 0;
        }
        std::memcpy(lpBuffer, name_->c_str(), needed);
        *pcbBuffer = needed;
        return 1;
    }

    platform::DWORD sizeGiven = 0;
    std::string bufferGiven;

private:
    std::optional<std::string> name_;
};

struct GreetingCase {
    std::optional<std::string> name;  // ANSI, as the account gives it; none: the call fails
    QString greeting;
};

TEST(frmWelcome, GreetsTheUserByTheNameRule) {
    const std::string longest(256, 'n');
    const GreetingCase cases[] = {
        {"alice", "Hi alice."},
        {std::nullopt, "Hi <unknown>."},
        {longest, "Hi " + QString::fromStdString(longest) + "."},
        {std::string(257, 'n'), "Hi <unknown>."},  // does not fit the buffer: the call fails
        {"J\xF6rg M\xFCller", QString::fromUtf8("Hi Jörg Müller.")},
        {"<b>&amp;</b>", "Hi <b>&amp;</b>."},
    };
    for (const GreetingCase& test : cases) {
        FakeUserAccount user(test.name);
        QPointer<frmWelcome> window = new frmWelcome(user, {});
        EXPECT_EQ(window->greeting(), test.greeting) << test.name.value_or("(fails)");
        EXPECT_EQ(user.sizeGiven, 257u);
        EXPECT_EQ(user.bufferGiven, std::string(257, ' '));
        // Shown as plain text, so "<unknown>" and markup characters appear as they are.
        EXPECT_EQ(testing::findWidget<QLabel>(*window, "lblWelcome").textFormat(), Qt::PlainText);
        delete window;
    }
}

class frmWelcomeTest : public ::testing::Test {
protected:
    frmWelcomeTest() {
        window = new frmWelcome(user, [this] {
            ++mainWindowsShown;
            greetingVisibleThen = window && window->isVisible();
        });
        window->setDismissHandler([this] { ++dismissals; });
        testing::showWindow(*window);
    }
    ~frmWelcomeTest() override { delete window; }

    FakeUserAccount user{"alice"};
    QPointer<frmWelcome> window;
    int mainWindowsShown = 0;
    int dismissals = 0;
    bool greetingVisibleThen = true;
};

TEST_F(frmWelcomeTest, LaysOutItsControlsInTwips) {
    ASSERT_EQ(window->logicalDpiX(), 96);  // 15 twips to the pixel
    EXPECT_EQ(window->objectName(), "frmWelcome");
    EXPECT_EQ(window->windowTitle(), "Tarnwick Vellorin v3.5");
    EXPECT_EQ(window->size(), QSize(313, 153));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);

    const struct {
        const char* name;
        QRect place;
        QString text;
    } controls[] = {
        {"lblWelcome", {16, 16, 296, 25}, "Hi alice."},
        {"Label1", {8, 56, 296, 13}, "Tarnwick Vellorin will now try to locate your ICQ folder."},
        {"Label2", {8, 72, 296, 13}, "If this fails you have to specify the location manually."},
    };
    for (const auto& control : controls) {
        const auto& label = testing::findWidget<QLabel>(*window, control.name);
        EXPECT_EQ(label.geometry(), control.place) << control.name;
        EXPECT_EQ(label.text(), control.text) << control.name;
        EXPECT_TRUE(label.alignment() & Qt::AlignHCenter) << control.name;
        // Whole on screen, not cut at the label's edges.
        EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.width())
            << control.name;
    }
    const QFont greetingFont = testing::findWidget<QLabel>(*window, "lblWelcome").font();
    // Verdana is drawn in its stand-in, the program's own DejaVu Sans.
    EXPECT_EQ(QFontInfo(greetingFont).family(), ui::kGreetingFamily);
    EXPECT_EQ(greetingFont.pointSizeF(), 12.0);  // a short greeting keeps its size
    EXPECT_TRUE(greetingFont.bold());

    const auto& ok = testing::findWidget<QPushButton>(*window, "Command1");
    EXPECT_EQ(ok.geometry(), QRect(120, 104, 73, 25));
    EXPECT_EQ(ok.text(), "OK");
}

// The etched rectangle from (120, 120) to (4560, 2160) twips: light top and left edges, dark
// bottom and right edges.
TEST_F(frmWelcomeTest, DrawsTheEtchedRectangle) {
    const QImage picture = window->grab().toImage();
    const QColor light = QApplication::palette().color(QPalette::Base);
    const QColor dark = QApplication::palette().color(QPalette::Dark);
    const struct {
        QPoint at;
        QColor colour;
    } pixels[] = {
        {{150, 8}, light},
        {{8, 100}, light},
        {{150, 144}, dark},
        {{304, 100}, dark},
    };
    for (const auto& pixel : pixels)
        EXPECT_EQ(picture.pixel(pixel.at), pixel.colour.rgb())
            << pixel.at.x() << "," << pixel.at.y();
    EXPECT_NE(picture.pixel(150, 20), dark.rgb());  // inside: the window's own ground
}

TEST_F(frmWelcomeTest, OkClosesAndDestroysTheGreetingThenShowsTheMainWindow) {
    testing::clickButton(*window->findChild<QPushButton*>("Command1"));
    EXPECT_EQ(mainWindowsShown, 1);
    EXPECT_FALSE(greetingVisibleThen);
    EXPECT_EQ(dismissals, 0);
    testing::processEvents();
    EXPECT_TRUE(window.isNull());
}

TEST_F(frmWelcomeTest, EnterPressesOkAndEscDoesNothing) {
    testing::pressKeyInWindow(*window, Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(dismissals + mainWindowsShown, 0);
    testing::pressKeyInWindow(*window, Qt::Key_Return);
    EXPECT_EQ(mainWindowsShown, 1);
}

TEST_F(frmWelcomeTest, CloseBoxEndsWithoutMainWindow) {
    window->close();
    EXPECT_EQ(dismissals, 1);
    EXPECT_EQ(mainWindowsShown, 0);
    testing::processEvents();
    EXPECT_TRUE(window.isNull());
}

// Where the window manager leaves Alt+F4 to the program, it closes the greeting as the close
// box does.
TEST_F(frmWelcomeTest, AltF4EndsWithoutMainWindow) {
    QTest::keyClick(window, Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(dismissals, 1);
    EXPECT_EQ(mainWindowsShown, 0);
}

}  // namespace
}  // namespace vellorin::ui
