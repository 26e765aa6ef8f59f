// ZEL Assistant: the desktop program.
#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QMessageBox>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTimer>
#include <memory>

#include "desktop/shell/MainWindow.h"
#include "desktop/shell/StartupProbe.h"
#include "engine/numeric/ErrorLog.h"

namespace Module1 {

int Main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("ZELAssistant");
    QApplication::setOrganizationName("ZEL");
    QApplication::setQuitOnLastWindowClosed(false);  // closing the window only hides it

    // One instance per user: a lock file that a crashed instance does not leave held.
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) runtime = QDir::tempPath();
    QLockFile lock(runtime + "/ZELAssistant.lock");
    if (!lock.tryLock(0)) {
        QMessageBox::warning(nullptr, "ZEL Assistant",
                             "An instance of this application is already running.\n"
                             "Double click the tray icon to open the application.");
        return 0;
    }

    frmZELAssistant::Options options;
    options.platform = Platform::ForProgramFolder(QCoreApplication::applicationDirPath());
    options.trayAvailable = QSystemTrayIcon::isSystemTrayAvailable();
    ERRLOG::SetSink(std::make_shared<ERRLOG::FileSink>(options.platform.ErrorLogPath().toStdString()));

    frmZELAssistant window(std::move(options));
    window.show();
    // For the start-up measurement (bench/startup.sh): end once the window has painted.
    StartupProbe probe;
    probe.Watch(&window);
    return app.exec();
}

}  // namespace Module1

int main(int argc, char** argv) { return Module1::Main(argc, argv); }
