// What the drive-list and folder-list tests share: a temporary prefix with the real file system,
// the recording user dialogs, and the list under test, made on first use (once the test has laid
// out its drives) and shown, with a change handler that records the list's text at every change.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "file_test_helpers.h"
#include "gui_test_support.h"
#include "platform/wine/wine_file_system.h"
#include "recording_dialogs.h"
#include "temp_prefix.h"

namespace vellorin::testing {

template <typename List>
class ListControlTest : public ::testing::Test {
protected:
    // The text a change records: the drive or the path the list has then.
    virtual QString current(const List& list) const = 0;
    // Moves the list as code does; may throw the list's RuntimeError.
    virtual void assign(List& list, const QString& text) = 0;
    // Names and sizes the list before it is shown.
    virtual void prepare(List& list) = 0;

    List& list() {
        if (!list_) {
            list_ = std::make_unique<List>(files, dialogs);
            prepare(*list_);
            list_->setChangeHandler([this] {
                changes.push_back(current(*list_).toStdString());
                if (onChange)
                    onChange();
            });
            showWindow(*list_);
        }
        return *list_;
    }

    // The number of the failure of moving the list to `text`, or 0 when it moved.
    int errorOf(const QString& text) {
        return platform::errorOf([&] { assign(list(), text); });
    }

    TempPrefix prefix;
    platform::WineFileSystem files{prefix.prefix()};
    RecordingDialogs dialogs;
    std::vector<std::string> changes;
    std::function<void()> onChange;

private:
    std::unique_ptr<List> list_;
};

}  // namespace vellorin::testing
