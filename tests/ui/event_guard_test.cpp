// The last line of defence: errors escaping an event handler are shown in a critical box and
// the program goes on, whether a slot guards itself (runGuarded) or the error reaches the event
// dispatch (GuardedApplication). This program runs on a GuardedApplication of its own.
#include "ui/event_guard.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>
#include <new>
#include <stdexcept>
#include <string>

#include "gui_test_support.h"
#include "platform/runtime_error.h"
#include "recording_dialogs.h"
#include "ui/guarded_application.h"

namespace vellorin::ui {
namespace {

// The one box a guarded failure shows: critical, OK, the application title.
MessageBox criticalBox(std::string text) {
    MessageBox box;
    box.text = std::move(text);
    box.icon = MessageIcon::Critical;
    return box;
}

TEST(runGuarded, ShowsEachKindOfErrorByItsDescription) {
    const struct {
        std::function<void()> work;
        std::string text;
    } cases[] = {
        {[] { throw platform::RuntimeError(platform::err::kPathNotFound); }, "Path not found"},
        {[] { throw platform::RuntimeError(68); }, "Device unavailable"},
        {[] { throw platform::RuntimeError::driveUnavailable('D'); },
         "Drive d: is not available.\rInsert its disk or connect it again, then try once more."},
        {[] { throw std::runtime_error("The prefix cannot be read."); },
         "The prefix cannot be read."},
        {[] { throw std::bad_alloc(); }, "Out of memory"},
        {[] { throw 42; }, "Application-defined or object-defined error"},
    };
    for (const auto& test : cases) {
        testing::RecordingDialogs dialogs;
        runGuarded(dialogs, test.work);
        ASSERT_EQ(dialogs.boxes.size(), 1u) << test.text;
        EXPECT_EQ(dialogs.boxes[0], criticalBox(test.text));
    }
}

TEST(runGuarded, WorkThatSucceedsShowsNothing) {
    testing::RecordingDialogs dialogs;
    bool ran = false;
    runGuarded(dialogs, [&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(dialogs.boxes.empty());
}

class GuardedApplicationTest : public ::testing::Test {
protected:
    GuardedApplicationTest() { application().setUserDialogs(dialogs); }

    static GuardedApplication& application() {
        return *static_cast<GuardedApplication*>(QCoreApplication::instance());
    }

    testing::RecordingDialogs dialogs;
};

// An object whose event handler fails on every event sent to it.
class FailingReceiver : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        ++received;
        throw platform::RuntimeError(platform::err::kBadFileName);
    }
    int received = 0;
};

// A handler without a guard of its own: the error reaches the dispatch, is shown there, and the
// next events are delivered as before.
TEST_F(GuardedApplicationTest, ErrorFromAnUnguardedHandlerIsShownAndEventsGoOn) {
    FailingReceiver receiver;
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    testing::processEvents();
    EXPECT_EQ(receiver.received, 2);
    EXPECT_EQ(dialogs.boxes, (std::vector<MessageBox>{criticalBox("Bad file name or number"),
                                                      criticalBox("Bad file name or number")}));

    QPushButton button("Still works");
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    testing::showWindow(button);
    testing::clickButton(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(GuardedApplicationTest, ErrorFromATimerIsShown) {
    QTimer::singleShot(0, [] { throw std::runtime_error("late"); });
    testing::processEvents();
    EXPECT_EQ(dialogs.boxes, std::vector<MessageBox>{criticalBox("late")});
}

}  // namespace
}  // namespace vellorin::ui

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    vellorin::ui::GuardedApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
