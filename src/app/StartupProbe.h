#pragma once
// For the start-up measurement (bench/startup.sh): with ZEL_QUIT_WHEN_SHOWN set to the launch time (ns since
// the epoch), prints the milliseconds to the window's first paint and ends the program.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <chrono>
#include <cstdio>

class StartupProbe : public QObject {
public:
    void Watch(QObject* window) {
        if (qEnvironmentVariableIsSet("ZEL_QUIT_WHEN_SHOWN")) window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                 std::chrono::system_clock::now().time_since_epoch()).count();
            std::printf("%.1f\n", (now - qEnvironmentVariable("ZEL_QUIT_WHEN_SHOWN").toLongLong()) / 1e6);
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool done_ = false;
};
