#include "ui/qt_interface_thread.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>

namespace vellorin::ui {

void QtInterfaceThread::post(std::function<void()> call) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call), Qt::QueuedConnection);
}

void QtInterfaceThread::handleEventsUntil(const std::function<bool()>& finished) {
    // processEvents rather than a nested QEventLoop::exec: a nested loop would not start at all
    // once the program is quitting, and the operation must still end between two files then.
    while (!finished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

}  // namespace vellorin::ui
