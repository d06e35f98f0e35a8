/*
 * Supplies the accessibility interfaces through which screen readers see containers without their
 * decorative children and drive lists that can be opened. Once installed, programInterface is
 * asked by Qt for an interface by class name and answers with one of the two classes here, or with
 * null to leave the widget to Qt's own handling. Decorations are recognised by a dynamic property
 * on the widget. A container is recognised only if it has a marked child when its interface is
 * first requested, because Qt caches the interface it gets.
 */
#include "ui/accessible_controls.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QVariant>
#include <vector>

#include "ui/drive_list.h"

namespace vellorin::ui {

namespace {

constexpr const char* kDecorationProperty = "vellorinDecoration";

// Direct children only, in the order QObject keeps them; child windows are left out along with
// decorations. This order defines the indexes of ContainerWithDecorations: for a label, a
// decoration and a button, the button has index 1.
std::vector<QWidget*> spokenChildren(const QWidget& container) {
    std::vector<QWidget*> children;
    for (QObject* object : container.children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child != nullptr && !child->isWindow() && !isDecoration(*child))
            children.push_back(child);
    }
    return children;
}

bool holdsDecorations(const QWidget& container) {
    for (QObject* object : container.children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child != nullptr && isDecoration(*child))
            return true;
    }
    return false;
}

// A container that lists its controls but not its decorations; a frame keeps its caption as
// its name.
class ContainerWithDecorations : public QAccessibleWidget {
public:
    explicit ContainerWithDecorations(QWidget* container)
        : QAccessibleWidget(container, qobject_cast<QGroupBox*>(container) != nullptr
                                           ? QAccessible::Grouping
                                           : QAccessible::Client) {}

    // A group box's title serves as its name only while no accessible name is set; an explicit one
    // goes through the base class.
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (const auto* frame = qobject_cast<const QGroupBox*>(widget()))
                return frame->title();
        }
        return QAccessibleWidget::text(kind);
    }
    int childCount() const override { return static_cast<int>(spokenChildren(*widget()).size()); }
    // The list is rebuilt on each call, so an index obtained before children came or went may now
    // mean another child or be out of range, which gives null.
    QAccessibleInterface* child(int index) const override {
        const std::vector<QWidget*> children = spokenChildren(*widget());
        if (index < 0 || index >= static_cast<int>(children.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(children[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QWidget*> children = spokenChildren(*widget());
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (child != nullptr && child->object() == children[i])
                return static_cast<int>(i);
        }
        return -1;
    }
};

// A drive list: named by its accessible name, its drive as its value, its drop-down as its one
// child, opened by its actions.
class SpokenDriveList : public QAccessibleWidget {
public:
    explicit SpokenDriveList(DriveList* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    // Without an accessible name the current drive stands in, so name and value are then the same
    // text.
    QString text(QAccessible::Text kind) const override {
        switch (kind) {
            case QAccessible::Name:
                return list().accessibleName().isEmpty() ? list().currentText()
                                                         : list().accessibleName();
            case QAccessible::Value:
                return list().currentText();
            default:
                return QAccessibleWidget::text(kind);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        // Read from the drop-down itself on each query, so no flag has to be kept in step with it.
        state.expanded = list().view()->isVisible();
        state.collapsed = !state.expanded;
        return state;
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(list().view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == list().view() ? 0 : -1;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    // Both actions open the drop-down, and neither closes it; other action names are ignored.
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction())
            static_cast<DriveList*>(widget())->showPopup();
    }

private:
    const DriveList& list() const { return *static_cast<const DriveList*>(widget()); }
};

QAccessibleInterface* programInterface(const QString& className, QObject* object) {
    // Qt passes the name of the object's own class or of one of its bases, so a match means the
    // object is a DriveList and the static cast holds.
    if (className == QLatin1String(DriveList::staticMetaObject.className()))
        return new SpokenDriveList(static_cast<DriveList*>(object));
    auto* widget = qobject_cast<QWidget*>(object);
    // When a class name gets no answer, Qt asks again with the base class's name. Accepting only
    // the widget's own class avoids repeating the search for decorations in those rounds.
    if (widget != nullptr && widget->metaObject()->className() == className &&
        holdsDecorations(*widget))
        return new ContainerWithDecorations(widget);
    return nullptr;
}

}  // namespace

// Calls after the first change nothing. An interface Qt created before the first call stays
// cached, so this belongs before any widget is queried.
void installAccessibleControls() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(programInterface);
}

void markAsDecoration(QWidget& widget) {
    widget.setProperty(kDecorationProperty, true);
}

// A widget that was never marked yields an invalid QVariant, which toBool turns into false.
bool isDecoration(const QWidget& widget) {
    return widget.property(kDecorationProperty).toBool();
}

}  // namespace vellorin::ui
