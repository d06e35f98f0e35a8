// What GUI tests share: one QApplication for the test program (offscreen), finding widgets by
// objectName with a failure that lists what is open, and a user's clicks and keys.
//
// A test program links vellorin_gui_test_support, which also brings a main() that creates the
// QApplication before any test runs. Every helper acts as a user would: real mouse and key
// events on visible widgets (a click on a hidden or disabled control does nothing, as on
// screen).
#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <Qt>
#include <ostream>
#include <stdexcept>
#include <string>

class QAbstractButton;
class QComboBox;
class QListWidget;
class QObject;
class QWidget;

// Lets GoogleTest print a QString readably when an assertion on it fails.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace vellorin::testing {

// The test program's QApplication (created on first use if main() did not create it). Sets
// QT_QPA_PLATFORM=offscreen when nothing chose a platform.
QApplication& guiApplication();

// Thrown when a widget is not found; what() lists the open windows and their named children.
class WidgetNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One line per top-level widget (class, objectName, title, shown or hidden) and the objectNames
// of its children, for failure messages.
std::string describeOpenWindows();

// The object named `name` that is a `type`, below `root` or `root` itself; with root null,
// searched in every top-level widget, shown ones first. Throws WidgetNotFound.
QObject& findObject(QObject* root, const QString& name, const QMetaObject& type);

template <typename T = QWidget>
T& findWidget(const QString& name) {
    return static_cast<T&>(findObject(nullptr, name, T::staticMetaObject));
}

template <typename T = QWidget>
T& findWidget(QObject& root, const QString& name) {
    return static_cast<T&>(findObject(&root, name, T::staticMetaObject));
}

// Shows `window` and waits until it is on screen and active, so keys reach its focus widget.
void showWindow(QWidget& window);

// With VELLORIN_SCREENSHOTS naming a folder, saves a picture of `window` there as NAME.png (blanks
// in `name` become dashes); else does nothing. scripts/screenshots sets it.
void savePictureIfAsked(QWidget& window, const QString& name);

// Gives the application the colours a dark desktop theme gives it (its windows and, apart, its
// menus), then sets the program's look again, as the program sets it at start under that theme.
void startUnderADarkDesktopTheme();

// The contrast ratio of two colours as the Web Content Accessibility Guidelines define it: from 1
// (the same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// The colour that most pixels of `area` in `picture` have: the background there.
QColor backgroundIn(const QImage& picture, const QRect& area);

// The highest contrast ratio of a pixel of `area` against that background: how well its text or
// lines stand out.
double highestContrastIn(const QImage& picture, const QRect& area);

// Lets every pending event run (posted events, deferred deletes).
void processEvents();

// A left click at the button's centre.
void clickButton(QAbstractButton& button);
void clickButton(const QString& name);

// A key press and release on `target`.
void pressKey(QWidget& target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// A key press and release on the widget of `window` that has the focus (the window itself when
// none has), as a user's key reaches it.
void pressKeyInWindow(QWidget& window, Qt::Key key,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Opens the combo box's list and clicks the entry `index`, or the entry whose text is `text`
// (throws WidgetNotFound when there is none).
void chooseComboItem(QComboBox& combo, int index);
void chooseComboItem(QComboBox& combo, const QString& text);

// Double-clicks the list entry `row`, or the entry whose text is `text` (throws WidgetNotFound).
void doubleClickItem(QListWidget& list, int row);
void doubleClickItem(QListWidget& list, const QString& text);

// The texts of a list's or a combo box's entries, in order.
QStringList itemTexts(const QListWidget& list);
QStringList itemTexts(const QComboBox& combo);

}  // namespace vellorin::testing
