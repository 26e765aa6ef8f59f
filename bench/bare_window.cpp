// The yardstick for start-up time and memory: a bare Qt Widgets window, measured the same way as the app.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace {
// Prints the milliseconds from ZEL_QUIT_WHEN_SHOWN (the launch time, ns since the epoch) to the first
// paint of the window, then ends the program.
struct StartupProbe : QObject {
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done) {
            done = true;
            const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                std::chrono::system_clock::now().time_since_epoch()).count();
            std::printf("%.1f\n", (now - qEnvironmentVariable("ZEL_QUIT_WHEN_SHOWN").toLongLong()) / 1e6);
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }
    bool done = false;
};
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window("A bare window");
    window.resize(243, 387);
    window.show();
    StartupProbe probe;
    if (qEnvironmentVariableIsSet("ZEL_QUIT_WHEN_SHOWN")) window.installEventFilter(&probe);
    return app.exec();
}
