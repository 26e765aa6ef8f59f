#pragma once
// The banner: the visible viewer shows the local page, or the service's home page while the service can be
// reached; the hidden viewer tests the connection on a schedule of minute ticks.
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

#include "desktop/online/NetworkModule.h"
#include "desktop/online/WebViewer.h"

struct AppState;

class Banner : public QObject {
    Q_OBJECT
public:
    struct Pages {
        QString localBanner;  // file:///.../zel.htm
        QString localReset;   // file:///.../zelgg.htm
        QString testPage;     // <service>/ZELATestConn.asp
        QString homePage;     // <service>/zelahome.asp
        QString serviceRoot;  // the service's address without a trailing slash: the site's root
        static Pages For(const QString& bannerFolder, const QString& serviceUrl);
    };

    Banner(AppState& state, Pages pages, QWidget* bannerBox, QWidget* hiddenParent, QWidget* window);

    void Start();         // the first pages, while the program itself navigates
    void Timer1_Timer();  // the minute tick
    void setTimeBound(int milliseconds);

    const Pages& pages() const { return pages_; }
    WebViewer& WebViewer1() { return *viewer1_; }
    WebViewer& WebViewer2() { return *viewer2_; }
    bool testRunning() const { return testRunning_; }

signals:
    void testEnded(int status);  // after the banner has acted on a test's result

private:
    void StartTest();
    void ActOn(int status);

    AppState& state_;
    Pages pages_;
    QWidget* window_;
    NetworkModule network_;  // loaded by the first web page, after the window has been painted
    WebViewer* viewer1_;
    WebViewer* viewer2_;
    bool testRunning_ = false;
    QMetaObject::Connection waiting_;
};
