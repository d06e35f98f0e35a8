/*
 * Shows the file system's drives in a combo box and keeps the current one as a letter in letter_,
 * which outlives every rebuild of the entries. setDrive and refresh both end in fill, which sets
 * filling_ so that userPicked ignores the index signals Qt emits meanwhile. A change from code
 * runs the handler directly and lets its exceptions out; a user's pick arrives through userPicked,
 * which runs the handler under runGuarded.
 */
#include "ui/drive_list.h"

#include <algorithm>
#include <cctype>

#include "platform/runtime_error.h"
#include "ui/event_guard.h"

namespace vellorin::ui {

namespace {

QString driveText(const platform::DriveInfo& drive) {
    QString text = QString(QChar(drive.letter)) + QLatin1Char(':');
    if (!drive.label.empty())
        text += " [" + QString::fromStdString(drive.label) + "]";
    return text;
}

// Gives 0 unless the text starts with an ASCII letter: "D: [DATA]" gives 'd', "1:" gives 0. The
// range test comes first because std::isalpha is not defined for negative char values.
char letterOf(const QString& text) {
    if (text.isEmpty())
        return 0;
    const QChar first = text.front();
    if (first.unicode() > 0x7f || !std::isalpha(first.toLatin1()))
        return 0;
    return static_cast<char>(std::tolower(first.toLatin1()));
}

// The result points into `drives`, so it is good only while that vector lives. Letters are
// compared exactly.
const platform::DriveInfo* findDrive(const std::vector<platform::DriveInfo>& drives, char letter) {
    auto found = std::find_if(drives.begin(), drives.end(), [letter](const platform::DriveInfo& d) {
        return d.letter == letter;
    });
    return found == drives.end() ? nullptr : &*found;
}

// Drive C when it is there, else the first ready drive, else the first drive at all.
char startingDrive(const std::vector<platform::DriveInfo>& drives) {
    if (findDrive(drives, 'c') != nullptr)
        return 'c';
    for (const platform::DriveInfo& drive : drives)
        if (drive.ready)
            return drive.letter;
    return drives.empty() ? '\0' : drives.front().letter;
}

}  // namespace

DriveList::DriveList(platform::FileSystem& files, QWidget* parent)
    : QComboBox(parent), files_(files) {
    const std::vector<platform::DriveInfo> drives = files_.drives();
    // Filled before the connection is made, so the starting choice never reaches userPicked.
    fill(drives, startingDrive(drives));
    // currentIndexChanged covers every way a user changes a combo box (the list, the arrow keys,
    // typing a letter, the wheel); changes made by this class are told apart by `filling_`.
    connect(this, &QComboBox::currentIndexChanged, this, &DriveList::userPicked);
}

DriveList::DriveList(platform::FileSystem& files, UserDialogs& dialogs, QWidget* parent)
    : DriveList(files, parent) {
    dialogs_ = &dialogs;
}

void DriveList::setUserDialogs(UserDialogs& dialogs) {
    dialogs_ = &dialogs;
}

QString DriveList::drive() const {
    return currentText();
}

void DriveList::setDrive(const QString& text) {
    const char letter = letterOf(text);
    const std::vector<platform::DriveInfo> drives = files_.drives();
    const platform::DriveInfo* wanted = findDrive(drives, letter);
    if (wanted == nullptr || !wanted->ready)
        throw platform::RuntimeError::driveUnavailable(letter);
    // Compared before fill overwrites letter_. Naming the current drive again still rebuilds the
    // entries but does not run the handler.
    const bool changed = letter != letter_;
    fill(drives, letter);
    if (changed && handler_)
        handler_();
}

void DriveList::refresh() {
    fill(files_.drives(), letter_);
}

void DriveList::setChangeHandler(std::function<void()> handler) {
    handler_ = std::move(handler);
}

void DriveList::showPopup() {
    refresh();
    QComboBox::showPopup();
}

void DriveList::fill(const std::vector<platform::DriveInfo>& drives, char current) {
    // clear(), and addItem() on an empty box, move the current index by themselves; without the
    // flag userPicked would take that for a choice.
    filling_ = true;
    clear();
    int currentIndex = -1;
    for (const platform::DriveInfo& drive : drives) {
        if (drive.letter == current)
            currentIndex = count();
        addItem(driveText(drive), QVariant(static_cast<int>(drive.letter)));
    }
    // A current drive that has vanished from the prefix stays listed, so the text never jumps.
    if (currentIndex < 0 && current != 0) {
        currentIndex = count();
        addItem(driveText({current, false, {}}), QVariant(static_cast<int>(current)));
    }
    setCurrentIndex(currentIndex);
    letter_ = current;
    filling_ = false;
}

void DriveList::userPicked(int index) {
    if (filling_ || index < 0)
        return;
    const char letter = static_cast<char>(itemData(index).toInt());
    if (letter == letter_)
        return;
    // Stored before the handler runs, so a handler that sets this same drive again causes no
    // second report.
    letter_ = letter;
    if (handler_)
        runGuarded(dialogs_, handler_);
}

}  // namespace vellorin::ui
