#pragma once
// For the start-up measurement (bench/startup.sh): with ZEL_QUIT_WHEN_SHOWN set to the launch time (ns since
// the epoch), prints the milliseconds until the window's first paint has been carried out, then ends the program.
// The time is taken once the paint event has been handled, so text laid out while painting counts too.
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
            QTimer::singleShot(0, qApp, [] {
                const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count();
                std::printf("%.1f\n", (now - qEnvironmentVariable("ZEL_QUIT_WHEN_SHOWN").toLongLong()) / 1e6);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool done_ = false;
};
