// The yardstick of the start-up measurement (bench/startup_memory.sh): the least a Qt Widgets
// program does to put one 800 x 600 window on the screen.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
