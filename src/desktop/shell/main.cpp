// ZEL Assistant: the desktop program.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "desktop/kit/AppStyle.h"
#include "desktop/online/NetworkModule.h"
#include "desktop/shell/MainWindow.h"
#include "desktop/shell/ShowRequest.h"
#include "desktop/shell/StartupProbe.h"
#include "engine/numeric/ErrorLog.h"

namespace Module1 {
namespace {
// For an installation check and for a user who asks where things are.
int CheckFiles(const Platform& platform) {
    int missing = 0;
    auto show = [&](const char* what, const QString& path) {
        const bool found = QFileInfo::exists(path);
        missing += found ? 0 : 1;
        std::printf("%-14s %s%s\n", what, qPrintable(path), found ? "" : "  (missing)");
    };
    std::printf("%-14s %s\n", "program:", qPrintable(platform.programFolder));
    show("help:", platform.HelpFolder() + "/index.html");
    show("banner:", platform.BannerFolder() + "/zel.htm");
    show("check page:", platform.BannerFolder() + "/zelgg.htm");
    show("network:", NetworkModule::DefaultPath());
    std::printf("%-14s %s\n", "settings:", qPrintable(platform.SettingsPath()));
    std::printf("%-14s %s\n", "error log:", qPrintable(platform.ErrorLogPath()));
    return missing ? 1 : 0;
}
}  // namespace

int Main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("ZELAssistant");
    QApplication::setOrganizationName("ZEL");
    QApplication::setApplicationVersion(ZEL_VERSION);
    QGuiApplication::setDesktopFileName(ZEL_APP_ID);  // ties the window to its menu entry and icon
    QApplication::setQuitOnLastWindowClosed(false);   // closing the window only hides it
    QApplication::setStyle(new AppStyle);

    QCommandLineParser parser;
    parser.setApplicationDescription("ZEL Assistant: units, steam, line pressure drop and a calculator.");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption checkFiles("check-files",
                                        "Print where the program finds its pages and keeps its files, then end; "
                                        "exit status 1 when a shipped page is missing.");
    parser.addOption(checkFiles);
    parser.process(app);
    if (parser.isSet(checkFiles)) return CheckFiles(Platform::ForProgramFolder(QCoreApplication::applicationDirPath()));

    // One instance per user: a lock file that a crashed instance does not leave held.
    const QString privateRuntime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString runtime = privateRuntime.isEmpty() ? QDir::tempPath() : privateRuntime;
    QLockFile lock(runtime + "/ZELAssistant.lock");
    if (!lock.tryLock(0)) {
        // The running program shows its window: nothing to tell.
        if (ShowRequest::Send(privateRuntime)) return 0;
        QMessageBox::warning(nullptr, "ZEL Assistant",
                             QString("An instance of this application is already running.\n") +
                                 (QSystemTrayIcon::isSystemTrayAvailable()
                                      ? "Click or double-click the tray icon to open the application."
                                      : "Open it from the taskbar or the window list."));
        return 0;
    }

    frmZELAssistant::Options options;
    options.platform = Platform::ForProgramFolder(QCoreApplication::applicationDirPath());
    options.trayAvailable = QSystemTrayIcon::isSystemTrayAvailable();
    if (!options.platform.filesWritable)  // said once, instead of dropping settings and log lines silently
        std::fprintf(stderr,
                     "ZEL Assistant: neither %s nor %s can be written; settings and the error log are not kept\n",
                     qPrintable(options.platform.programFolder), qPrintable(options.platform.systemFolder));
    ERRLOG::SetSink(std::make_shared<LogFile>(options.platform.ErrorLogPath()));

    frmZELAssistant window(std::move(options));
    window.show();
    ShowRequest::Watch(privateRuntime, &window, [&window] { window.mnumnuMainForm_Click(); });
    // For the start-up measurement (bench/startup.sh): end once the window has painted.
    StartupProbe probe;
    probe.Watch(&window);
    return app.exec();
}

}  // namespace Module1

int main(int argc, char** argv) { return Module1::Main(argc, argv); }
