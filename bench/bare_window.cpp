// The yardstick for start-up time and memory: a bare Qt Widgets window, measured the same way as the app.
#include <QApplication>
#include <QLabel>

#include "desktop/shell/StartupProbe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window("A bare window");
    window.resize(243, 387);
    window.show();
    StartupProbe probe;
    probe.Watch(&window);
    return app.exec();
}
