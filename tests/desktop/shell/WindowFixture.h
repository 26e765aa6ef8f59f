#pragma once
// The real main window, offscreen, in a temporary program folder: what every window test starts from. A test class
// derives from QObject and this, and its init() and cleanup() slots call Open() and Close().
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <ctime>
#include <functional>
#include <memory>

#include "desktop/online/WebBrowserModule.h"
#include "desktop/shell/MainWindow.h"
#include "engine/files/ProfileText.h"

// Runs `check` on the modal box the next action opens, then closes it with its OK button.
inline void OnNextModal(std::function<void(QWidget*)> check) {
    QTimer::singleShot(0, [check] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        check(box);
        if (auto* ok = box->findChild<QPushButton*>("cmdOK"))
            ok->click();
        else if (auto* close = box->findChild<QLabel*>("cmdOK"))
            QTest::mouseClick(close, Qt::LeftButton);
        else
            box->close();
    });
}

class WindowFixture {
protected:
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<frmZELAssistant> w_;
    int ended_ = 0;
    std::time_t now_ = 1'760'000'000;

    frmZELAssistant* Make(bool tray = true) {
        frmZELAssistant::Options o;
        o.platform.programFolder = ZEL_PROGRAM_DIR;
        o.platform.dataFolder = Platform::DataFolderFor(ZEL_PROGRAM_DIR);
        o.serviceUrl = "http://127.0.0.1:9";  // nothing listens there: the banner stays offline
        o.platform.filesFolder = folder_->path();
        o.platform.systemFolder = folder_->path();
        o.trayAvailable = tray;
        o.endProgram = [this] { ++ended_; };
        o.clock = [this] { return now_; };
        return new frmZELAssistant(std::move(o));
    }
    template <class T = QWidget>
    T* Find(const char* name) {
        T* c = w_->findChild<T*>(name);
        if (!c) qFatal("no control %s", name);
        return c;
    }
    // Read from the file each time (QSettings keeps a cache that a rewrite within the same second can outlive).
    QString Setting(const char* key) {
        QFile f(folder_->path() + "/ZELUser.ini");
        if (!f.open(QIODevice::ReadOnly)) return {};
        const QByteArray text = f.readAll();
        const QStringList parts = QString(key).split('/');
        const auto value = Profile::ReadProfileString(std::string_view(text.constData(), text.size()),
                                                      parts[0].toStdString(), parts[1].toStdString());
        return value ? QString::fromStdString(*value) : QString();
    }

    // A new window in a new folder, shown, with its pages built.
    void Open() {
        folder_ = std::make_unique<QTemporaryDir>();
        ended_ = 0;
        WebBrowserModule::SetOpener([](const QUrl&) { return false; });  // never a real browser from a test
        QDir::setCurrent(QDir::tempPath());
        w_.reset(Make());
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        QTRY_VERIFY(w_->findChild<QWidget*>("SteamPage"));  // the other pages follow the first paint
    }
    void Close() {
        w_.reset();
        folder_.reset();
    }
};
