/*
 * Runs two web viewers, a visible banner and a hidden one that loads a test page as a connection
 * check. Timer1_Timer counts ticks in the shared AppState and calls StartTest. StartTest acts on a
 * finished status straight away, or waits for loadEnded, and ActOn then shows the service home
 * page or the local banner. state_.Navigating marks the program's own navigations so the click
 * handler lets them through.
 */
#include "desktop/online/Banner.h"

#include "desktop/kit/AppState.h"
#include "desktop/kit/Twips.h"
#include "desktop/online/WebBrowserModule.h"
#include "engine/numeric/Guard.h"

Banner::Pages Banner::Pages::For(const QString& bannerFolder, const QString& serviceUrl) {
    QString service = serviceUrl;
    while (service.endsWith('/')) service.chop(1);
    const QString folder = QUrl::fromLocalFile(bannerFolder).toString();
    return {folder + "/zel.htm", folder + "/zelgg.htm", service + "/ZELATestConn.asp", service + "/zelahome.asp",
            service};
}

Banner::Banner(AppState& state, Pages pages, QWidget* bannerBox, QWidget* hiddenParent, QWidget* window)
    : QObject(bannerBox), state_(state), pages_(std::move(pages)), window_(window), network_(this) {
    viewer1_ = new WebViewer(&network_, bannerBox);
    viewer1_->setObjectName("WebViewer1");
    viewer1_->setAccessibleName("Banner page");
    viewer1_->setGeometry(Twips::Rect(0, 0, 4170, 1500));  // larger than its box, which clips it
    viewer2_ = new WebViewer(&network_, hiddenParent);
    viewer2_->setObjectName("WebViewer2");
    viewer2_->setGeometry(Twips::Rect(1005, 10000, 1050, 435));  // below the visible area
    viewer2_->hide();

    // A link clicked in the banner opens in the browser and the banner keeps its page; the program's own
    // navigations go through.
    viewer1_->DoClickURL = [this](QString& address, bool& cancel) {
        // The program's own navigations pass; a user's click opens in the browser and is cancelled
        // here.
        if (state_.Navigating) return;
        WebBrowserModule::GoToMyWebPage(window_, address);
        cancel = true;
    };
}

void Banner::setTimeBound(int milliseconds) {
    viewer1_->setTimeBound(milliseconds);
    viewer2_->setTimeBound(milliseconds);
}

void Banner::Start() {
    state_.Navigating = true;
    viewer1_->HomePage = pages_.localBanner;
    viewer1_->GoHome();
    viewer2_->HomePage = pages_.testPage;
    viewer2_->GoHome();
}

void Banner::Timer1_Timer() {
    zel::GuardVoid("frmZELAssistant: Timer1_Timer", [&] {
        // While the window is hidden the count stays at 0, so checks start over once it is shown.
        if (!state_.WindowShown) {
            state_.CheckTicks = 0;
            return;
        }
        const std::int16_t c = state_.CheckTicks;
        // Tests run at counts 1 and 10; the count then goes 10, 0, 1, so the two tests come two
        // ticks apart and then nine, eleven ticks a cycle.
        if (c == 1) {
            StartTest();
            state_.CheckTicks = static_cast<std::int16_t>(state_.CheckTicks + 1);
        } else if (c == 10) {
            StartTest();
            state_.CheckTicks = 0;
        } else {
            state_.CheckTicks = static_cast<std::int16_t>(c + 1);
        }
    });
}

void Banner::StartTest() {
    // The test runs while the window goes on handling events: the result is acted on when the test page's
    // load has ended, or failed at the viewer's time bound.
    disconnect(waiting_);
    // The local reset page loads first, then the test page, which is then reloaded.
    viewer2_->HomePage = pages_.localReset;
    viewer2_->GoHome();
    viewer2_->HomePage = pages_.testPage;
    viewer2_->GoHome();
    viewer2_->Reload();
    const int status = viewer2_->LoadStatus();
    // A status outside ConnectingToHost..LoadingImages means the load is not in progress; ActOn is
    // queued, so it runs after StartTest returns, as it would after loadEnded.
    if (status < WebViewer::ConnectingToHost || status > WebViewer::LoadingImages) {
        QMetaObject::invokeMethod(
            this, [this, status] { ActOn(status); }, Qt::QueuedConnection);
        return;
    }
    testRunning_ = true;
    // One-shot: the handler disconnects itself before acting.
    waiting_ = connect(viewer2_, &WebViewer::loadEnded, this, [this](int ended) {
        disconnect(waiting_);
        testRunning_ = false;
        ActOn(ended);
    });
}

void Banner::ActOn(int status) {
    zel::GuardVoid("frmZELAssistant: Timer1_Timer", [&] {
        if (status == WebViewer::PageIsLoaded) {
            state_.Navigating = true;
            // Once the home page has loaded, a later success only reloads it; the first success
            // navigates there and counts it.
            if (state_.HomePageLoads != 0) {
                viewer1_->Reload();
            } else {
                viewer1_->HomePage = pages_.homePage;
                viewer1_->GoHome();
                state_.HomePageLoads = static_cast<std::int16_t>(state_.HomePageLoads + 1);
            }
            state_.Navigating = false;
        } else if (status >= WebViewer::PageLoadFailed && status <= WebViewer::Idle) {
            state_.Navigating = true;
            viewer1_->HomePage = pages_.localBanner;
            viewer1_->GoHome();
            state_.Navigating = false;
            state_.HomePageLoads = 0;
        }
    });
    // Emitted for every status, including those in neither range.
    emit testEnded(status);
}
