/*
 * Finds widgets by name, sends them mouse and key events, and measures the colours a window really
 * painted. Name lookups end in findObject, which searches one root or the top-level widgets and
 * throws WidgetNotFound with a listing of the open windows. Clicks by name or by text are first
 * resolved to a widget or an index, then passed to the overload that clicks the centre of a
 * rectangle. The contrast helpers work from pixels: the most frequent colour is the background,
 * and the others are compared with it by luminance.
 */
#include "gui_test_support.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QHash>
#include <QListWidget>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/program_look.h"

namespace vellorin::testing {

namespace {

// An object with the right name but another type is passed over, so a later namesake of the right
// type can still match. Null lets findObject go on to the next window.
QObject* findBelow(QObject& root, const QString& name, const QMetaObject& type) {
    if (root.objectName() == name && root.metaObject()->inherits(&type))
        return &root;
    for (QObject* child : root.findChildren<QObject*>(name)) {
        if (child->metaObject()->inherits(&type))
            return child;
    }
    return nullptr;
}

// Two lists instead of a sort keep Qt's own order within each group. A shown window thus wins over
// a hidden one holding the same names.
std::vector<QWidget*> topLevelsShownFirst() {
    std::vector<QWidget*> shown;
    std::vector<QWidget*> hidden;
    for (QWidget* widget : QApplication::topLevelWidgets())
        (widget->isVisible() ? shown : hidden).push_back(widget);
    shown.insert(shown.end(), hidden.begin(), hidden.end());
    return shown;
}

// Rounds to a whole pixel inside the rectangle: 100 by 30 at the origin gives (49, 14).
QPoint centreOf(const QRect& rect) {
    return rect.center();
}

}  // namespace

QApplication& guiApplication() {
    // Qt allows one application object per process, so one made by main() has to be reused.
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *existing;
    // The platform is chosen while QApplication is constructed, so the variable must be set before
    // that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps references to argc and argv, which must therefore outlive this call.
    static int argc = 1;
    static char name[] = "vellorin-gui-tests";
    static char* argv[] = {name, nullptr};
    // Kept for the life of the test program.
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

std::string describeOpenWindows() {
    std::string text;
    for (QWidget* window : topLevelsShownFirst()) {
        text += "  " + std::string(window->metaObject()->className()) + " \"" +
                window->objectName().toStdString() + "\" title \"" +
                window->windowTitle().toStdString() + "\"" +
                (window->isVisible() ? " shown" : " hidden") + ":";
        for (const QObject* child : window->findChildren<QObject*>()) {
            // Names starting with "qt_" belong to Qt's internal widgets and would bury the
            // program's own.
            if (!child->objectName().isEmpty() && !child->objectName().startsWith("qt_"))
                text += " " + child->objectName().toStdString();
        }
        text += "\n";
    }
    return text.empty() ? "  (no window is open)\n" : text;
}

QObject& findObject(QObject* root, const QString& name, const QMetaObject& type) {
    QObject* found = nullptr;
    if (root != nullptr) {
        found = findBelow(*root, name, type);
    } else {
        for (QWidget* window : topLevelsShownFirst()) {
            found = findBelow(*window, name, type);
            if (found != nullptr)
                break;
        }
    }
    if (found != nullptr)
        return *found;
    std::string where = root == nullptr ? std::string("any window")
                                        : "\"" + root->objectName().toStdString() + "\"";
    throw WidgetNotFound("no " + std::string(type.className()) + " named \"" + name.toStdString() +
                         "\" in " + where + "; open windows:\n" + describeOpenWindows());
}

void showWindow(QWidget& window) {
    window.show();
    window.activateWindow();
    // Sets Qt's own active window directly, without depending on a window manager to grant the
    // request above.
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowExposed(&window))
        throw WidgetNotFound("window \"" + window.objectName().toStdString() +
                             "\" was not exposed");
    processEvents();
}

void startUnderADarkDesktopTheme() {
    QPalette dark(QColor(48, 48, 52));
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(238, 238, 236));
    dark.setColor(QPalette::Base, QColor(45, 45, 45));
    dark.setColor(QPalette::Text, QColor(238, 238, 236));
    dark.setColor(QPalette::Button, QColor(60, 60, 60));
    dark.setColor(QPalette::ButtonText, QColor(238, 238, 236));
    QApplication::setPalette(dark);
    // A palette set for a class goes before the general one, so menus differ from the windows in
    // their Window colour alone.
    QPalette darkMenu = dark;
    darkMenu.setColor(QPalette::Window, QColor(38, 38, 38));
    QApplication::setPalette(darkMenu, "QMenu");
    ui::useProgramLook();
}

namespace {

// Undoes the sRGB curve per channel, then weighs the channels. The weights add up to 1, so black
// gives 0 and white 1; a channel of 0.5 becomes about 0.214.
double luminance(const QColor& colour) {
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

}  // namespace

// Taking the larger luminance as numerator makes the order of the colours irrelevant. White and
// black give 1.05 / 0.05 = 21.
double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor backgroundIn(const QImage& picture, const QRect& area) {
    QHash<QRgb, int> counts;
    // QRect's bottom and right are the last row and column inside it, hence <=. The area must lie
    // within the picture, as pixel() has no valid result outside.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y)];
    QRgb most = 0;
    // Starting below zero lets the first colour counted win at once. An empty area leaves black,
    // and a tie falls to the hash's unspecified order.
    int mostCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    }
    return QColor(most);
}

double highestContrastIn(const QImage& picture, const QRect& area) {
    const QColor background = backgroundIn(picture, area);
    // 1.0 is the lowest possible ratio and the result for an area of one colour. Smoothed glyph
    // edges lie between text and background, so the maximum picks out the strongest pixels of a
    // stroke.
    double highest = 1.0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            highest = std::max(highest, contrastRatio(QColor(picture.pixel(x, y)), background));
    return highest;
}

void savePictureIfAsked(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("VELLORIN_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QString fileName = name;
    fileName.replace(QLatin1Char(' '), QLatin1Char('-'));
    window.grab().save(folder + QLatin1Char('/') + fileName + QStringLiteral(".png"));
}

void processEvents() {
    // Deferred deletes are sent explicitly because processEvents() does not run them when no event
    // loop is active.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void clickButton(QAbstractButton& button) {
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, centreOf(button.rect()));
}

void clickButton(const QString& name) {
    clickButton(findWidget<QAbstractButton>(name));
}

void pressKey(QWidget& target, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&target, key, modifiers);
}

void pressKeyInWindow(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // This is the child that holds the focus within the window, even while the window itself is
    // not active.
    QWidget* focus = window.focusWidget();
    pressKey(focus != nullptr ? *focus : window, key, modifiers);
}

void chooseComboItem(QComboBox& combo, int index) {
    combo.showPopup();
    QAbstractItemView* view = combo.view();
    // The row alone is not enough: the view may show another column or a subtree of the model.
    const QModelIndex item = view->model()->index(index, combo.modelColumn(), view->rootIndex());
    // Scrolling comes before visualRect(), so that the rectangle clicked lies in the visible part
    // of the viewport.
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      centreOf(view->visualRect(item)));
    processEvents();
}

// The entry is looked up once the list is open, as a user sees it then.
void chooseComboItem(QComboBox& combo, const QString& text) {
    combo.showPopup();
    // The match is exact and case-sensitive, and the first of several equal entries is taken.
    const int index = combo.findText(text);
    if (index < 0) {
        // Closes the list before throwing, so the popup does not stay open over the window.
        combo.hidePopup();
        throw WidgetNotFound("no entry \"" + text.toStdString() + "\" in \"" +
                             combo.objectName().toStdString() +
                             "\"; it holds: " + itemTexts(combo).join(", ").toStdString());
    }
    chooseComboItem(combo, index);
}

void doubleClickItem(QListWidget& list, int row) {
    QListWidgetItem* item = list.item(row);
    // item() returns null for a negative row or one past the end.
    if (item == nullptr)
        throw WidgetNotFound("no row " + std::to_string(row) + " in \"" +
                             list.objectName().toStdString() + "\"");
    list.scrollToItem(item);
    const QPoint at = centreOf(list.visualItemRect(item));
    // A double-click is a click followed by a second press that the system reports as double.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// With duplicate texts the topmost row is the one double-clicked.
void doubleClickItem(QListWidget& list, const QString& text) {
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->text() == text) {
            doubleClickItem(list, row);
            return;
        }
    }
    throw WidgetNotFound("no entry \"" + text.toStdString() + "\" in \"" +
                         list.objectName().toStdString() +
                         "\"; it holds: " + itemTexts(list).join(", ").toStdString());
}

QStringList itemTexts(const QListWidget& list) {
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts << list.item(row)->text();
    return texts;
}

// Positions in the result equal combo indexes, so they fit chooseComboItem.
QStringList itemTexts(const QComboBox& combo) {
    QStringList texts;
    for (int index = 0; index < combo.count(); ++index)
        texts << combo.itemText(index);
    return texts;
}

}  // namespace vellorin::testing
