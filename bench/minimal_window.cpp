// The yardstick of the first-window benchmark: the smallest Qt Widgets program that shows a
// window, one label in it.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Hello"));
    label.show();
    return application.exec();
}
