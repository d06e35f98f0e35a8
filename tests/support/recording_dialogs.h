// A UserDialogs that records every box and answers from a script.
//
// Each scripted answer may carry an action that runs before the answer is returned (for example
// "insert the floppy disk", then OK). When the script runs out, boxes are answered with their
// default button. Pending-event calls and beeps are counted.
#pragma once

#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/user_dialogs.h"

namespace vellorin::testing {

struct ScriptedAnswer {
    MessageAnswer answer = MessageAnswer::Ok;
    std::function<void()> before;
};

class RecordingDialogs : public virtual UserDialogs {
public:
    MessageAnswer showMessage(const MessageBox& box) override {
        boxes.push_back(box);
        events.push_back("box:" + box.title);
        if (script.empty())
            return box.defaultButton;
        ScriptedAnswer next = std::move(script.front());
        script.pop_front();
        if (next.before)
            next.before();
        return next.answer;
    }
    void beep() override {
        ++beeps;
        events.push_back("beep");
    }
    void processPendingEvents() override {
        ++pendingEventCalls;
        if (onPendingEvents)
            onPendingEvents();
    }

    void answer(MessageAnswer answer, std::function<void()> before = {}) {
        script.push_back({answer, std::move(before)});
    }

    // Texts of the boxes shown, for compact assertions.
    std::vector<std::string> texts() const {
        std::vector<std::string> result;
        for (const MessageBox& box : boxes)
            result.push_back(box.text);
        return result;
    }

    std::vector<MessageBox> boxes;
    std::vector<std::string> events;  // "box:<title>" and "beep", in order
    std::deque<ScriptedAnswer> script;
    int beeps = 0;
    int pendingEventCalls = 0;
    std::function<void()> onPendingEvents;
};

}  // namespace vellorin::testing

namespace vellorin {

// Lets GoogleTest print a box readably when an assertion on it fails.
inline void PrintTo(const MessageBox& box, std::ostream* out) {
    std::string text = box.text;
    for (char& c : text)
        if (c == '\r')
            c = '|';
    *out << "{\"" << text << "\", icon " << static_cast<int>(box.icon) << ", buttons "
         << static_cast<int>(box.buttons) << ", \"" << box.title << "\"}";
}

}  // namespace vellorin
