// The banner against a real HTTP server on 127.0.0.1, with the minute tick driven by the test.
#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "desktop/kit/AppState.h"
#include "desktop/online/Banner.h"
#include "desktop/online/WebBrowserModule.h"
#include "engine/numeric/ErrorLog.h"

namespace {
// Answers GET requests with a small page; can refuse (stopped) or never answer (silent).
class TestServer : public QObject {
public:
    // Connections are answered from the event loop, so a test must let it run (waits, QTRY) before
    // reading requests.
    TestServer() {
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                // The request is taken from a single read; its path is the second space-separated
                // word, or empty when there is none.
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    const QByteArray request = s->readAll();
                    const QByteArray path = request.split(' ').value(1);
                    // The path is recorded before the silent check, so unanswered requests still
                    // count.
                    requests << QString::fromLatin1(path);
                    if (silent) return;  // accept and never answer
                    // Pictures are a 4x4 image encoded on each request, which lets tests see that
                    // a page's images are fetched.
                    if (path.endsWith(".png")) {
                        QByteArray png;
                        QBuffer buffer(&png);
                        buffer.open(QIODevice::WriteOnly);
                        QImage(4, 4, QImage::Format_RGB32).save(&buffer, "PNG");
                        // Content-Length and closing the connection mark the end of the reply for
                        // the client.
                        s->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\nContent-Length: " +
                                 QByteArray::number(png.size()) + "\r\n\r\n" + png);
                        s->disconnectFromHost();
                        return;
                    }
                    // The page carries an http link, a file link and a picture, and echoes its own
                    // path in bold, which tests find in the viewer's text.
                    const QByteArray body =
                        "<html><body><a href=\"http://example.test/more\">More</a> "
                        "<a href=\"file:///etc/passwd\">file</a> <img src=\"/logo.png\"> <b>" +
                        path + "</b></body></html>";
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: " +
                             QByteArray::number(body.size()) + "\r\n\r\n" + body);
                    s->disconnectFromHost();
                });
            }
        });
        // Listening first on port 0 lets the system pick a free port; storing it makes a later
        // Start after Stop reopen the same port, so Url() stays valid.
        Start();
        port_ = server_.serverPort();
    }
    void Start() { QVERIFY(server_.listen(QHostAddress::LocalHost, port_)); }
    void Stop() { server_.close(); }
    QString Url() const { return QString("http://127.0.0.1:%1").arg(port_); }
    // Counts exact path matches, query and all.
    int Count(const QString& path) const { return static_cast<int>(requests.count(path)); }
    QStringList requests;
    bool silent = false;

private:
    QTcpServer server_;
    quint16 port_ = 0;
};
}  // namespace

class BannerTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<TestServer> server_;
    std::unique_ptr<QWidget> window_;
    std::unique_ptr<Banner> banner_;
    AppState state_;
    // Filled by the opener installed in init, in the order links were handed to it.
    QList<QUrl> opened_;

    // The tests change state_ between banner calls and read it back, so its fields are reset here
    // after the banner exists and before Start.
    void Make(const QString& serviceUrl) {
        window_ = std::make_unique<QWidget>();
        auto* box = new QWidget(window_.get());
        auto* hidden = new QWidget(window_.get());
        banner_ = std::make_unique<Banner>(state_, Banner::Pages::For(folder_->path(), serviceUrl), box, hidden,
                                           window_.get());
        // A 1500 ms bound keeps failing tests short; the silent-server test relies on this figure.
        banner_->setTimeBound(1500);
        state_ = AppState{};
        state_.WindowShown = true;
        banner_->Start();
        // Cleared only after Start.
        state_.Navigating = false;
    }
    // One minute tick; when it starts a test, wait until the banner has acted on it.
    int Tick() {
        // The spy exists before the tick, so a test ending during the call is not missed.
        QSignalSpy ended(banner_.get(), &Banner::testEnded);
        const std::int16_t before = state_.CheckTicks;
        banner_->Timer1_Timer();
        // A test runs only while the window is shown and the tick count before the call is 1 or
        // 10; that is why the expected minutes are 2, 11, 13, 22 and 24. A test that never ends
        // within 5 s gives -1.
        if (state_.WindowShown && (before == 1 || before == 10)) {
            if (!ended.wait(5000)) return -1;
            return ended.takeFirst().at(0).toInt();
        }
        return -2;  // no test this minute
    }
    QString BannerPage() { return banner_->WebViewer1().currentAddress().toString(); }

private slots:
    // Each test gets its own folder with the local page the banner falls back to, a fresh server
    // on a new port, and an opener that records links and reports success instead of starting a
    // browser.
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        QFile local(folder_->path() + "/zel.htm");
        QVERIFY(local.open(QIODevice::WriteOnly));
        local.write("<html><body>offline banner <a href=\"http://example.test/\">site</a></body></html>");
        local.close();
        QFile reset(folder_->path() + "/zelgg.htm");
        QVERIFY(reset.open(QIODevice::WriteOnly));
        reset.write("<html></html>");
        reset.close();
        server_ = std::make_unique<TestServer>();
        opened_.clear();
        WebBrowserModule::SetOpener([this](const QUrl& url) {
            opened_ << url;
            return true;
        });
    }
    // The banner goes first because the widgets it was given are children of the window; the
    // server goes last.
    void cleanup() {
        banner_.reset();
        window_.reset();
        server_.reset();
    }

    void testsComeTwoElevenThirteenMinutesAfterShowing() {
        Make(server_->Url());
        QList<int> minutes;
        for (int minute = 1; minute <= 24; ++minute)
            if (Tick() != -2) minutes << minute;
        QCOMPARE(minutes, (QList<int>{2, 11, 13, 22, 24}));
    }

    // Stopping before Make means the start and the first test find nothing listening.
    void offlineStartKeepsTheLocalPage() {
        server_->Stop();
        Make(server_->Url());
        QVERIFY(BannerPage().endsWith("/zel.htm"));
        // Minute 1 runs no test; the second tick is minute 2's.
        Tick();
        const int status = Tick();
        QVERIFY2(status == WebViewer::PageLoadFailed, qPrintable(QString::number(status)));
        QVERIFY(BannerPage().endsWith("/zel.htm"));
        QCOMPARE(state_.HomePageLoads, std::int16_t(0));
    }

    void firstSuccessLoadsTheHomePageAndLaterOnesReloadIt() {
        Make(server_->Url());
        Tick();
        QCOMPARE(Tick(), int(WebViewer::PageIsLoaded));
        QCOMPARE(BannerPage(), server_->Url() + "/zelahome.asp");
        QCOMPARE(state_.HomePageLoads, std::int16_t(1));
        QTRY_COMPARE(server_->Count("/zelahome.asp"), 1);
        // Minutes 3 to 10 run no test, so the next tick is minute 11's.
        for (int i = 0; i < 8; ++i) Tick();
        QCOMPARE(Tick(), int(WebViewer::PageIsLoaded));  // the next test: a reload
        QCOMPARE(state_.HomePageLoads, std::int16_t(1));
        // QTRY waits for the reload's request to reach the server through the event loop.
        QTRY_COMPARE(server_->Count("/zelahome.asp"), 2);
        QTRY_COMPARE(banner_->WebViewer1().LoadStatus(), std::int16_t(WebViewer::PageIsLoaded));
        QVERIFY(banner_->WebViewer1().toPlainText().contains("/zelahome.asp"));
        QVERIFY(server_->Count("/logo.png") >= 1);  // its pictures come over the network too
    }

    void aDroppedServiceShowsTheLocalPageUntilItIsBack() {
        Make(server_->Url());
        Tick();
        QCOMPARE(Tick(), int(WebViewer::PageIsLoaded));
        server_->Stop();
        for (int i = 0; i < 8; ++i) Tick();
        QCOMPARE(Tick(), int(WebViewer::PageLoadFailed));
        QVERIFY(BannerPage().endsWith("/zel.htm"));
        QCOMPARE(state_.HomePageLoads, std::int16_t(0));
        // The same port as before, so the banner's address reaches the server again.
        server_->Start();
        Tick();
        QCOMPARE(Tick(), int(WebViewer::PageIsLoaded));
        QCOMPARE(BannerPage(), server_->Url() + "/zelahome.asp");  // by address again, not a reload
        QCOMPARE(state_.HomePageLoads, std::int16_t(1));
    }

    void noTestWhileTheWindowIsHidden() {
        Make(server_->Url());
        // Counting after the start's load settles keeps its request out of the comparison.
        QTRY_COMPARE(banner_->WebViewer2().LoadStatus(), std::int16_t(WebViewer::PageIsLoaded));  // the start's load
        const int before = server_->Count("/ZELATestConn.asp");
        state_.WindowShown = false;
        // Fifteen ticks span minutes 2 and 11, where a shown window would test.
        for (int i = 0; i < 15; ++i) QCOMPARE(Tick(), -2);
        QCOMPARE(state_.CheckTicks, std::int16_t(0));
        // Gives any request that was sent time to arrive before counting.
        QTest::qWait(50);
        QCOMPARE(server_->Count("/ZELATestConn.asp"), before);
    }

    void aSilentServerDoesNotFreezeTheWindowAndFailsAtTheBound() {
        // The server accepts and records but never replies, so only the banner's 1500 ms bound
        // ends the load; 1400 leaves slack for timer granularity.
        server_->silent = true;
        Make(server_->Url());
        Tick();
        int otherEvents = 0;
        QTimer meanwhile;
        connect(&meanwhile, &QTimer::timeout, [&] { ++otherEvents; });
        // A 50 ms timer fires up to about 28 times in 1400 ms; at least 10 shows the loop was not
        // blocked.
        meanwhile.start(50);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(Tick(), int(WebViewer::PageLoadFailed));
        QVERIFY(clock.elapsed() >= 1400);
        QVERIFY(otherEvents >= 10);  // the window went on handling events while the test waited
        QVERIFY(BannerPage().endsWith("/zel.htm"));
    }

    void linksOpenInTheBrowserOnlyForWebAddresses() {
        Make(server_->Url());
        Tick();
        QCOMPARE(Tick(), int(WebViewer::PageIsLoaded));
        QVERIFY(opened_.isEmpty());  // the program's own navigations open nothing
        const QString page = BannerPage();
        // Emitting the signal stands in for a user's click on the page's http link.
        emit banner_->WebViewer1().anchorClicked(QUrl("http://example.test/more"));
        QCOMPARE(opened_, (QList<QUrl>{QUrl("http://example.test/more")}));
        QCOMPARE(BannerPage(), page);  // the banner keeps its page

        std::vector<std::string> logged;
        // The sink is swapped to capture one log line per refused address, and restored before the
        // checks so a failure does not leave it installed.
        auto previous = ERRLOG::SetSink(std::make_shared<ERRLOG::CallbackSink>(
            [&](std::int16_t, const std::string& text) { logged.push_back(text); }));
        emit banner_->WebViewer1().anchorClicked(QUrl("file:///etc/passwd"));
        // A refused address gives 0; an accepted one below gives more than 32.
        QCOMPARE(WebBrowserModule::GoToMyWebPage(nullptr, "javascript:alert(1)"), 0);
        ERRLOG::SetSink(previous);
        QCOMPARE(opened_.size(), 1);
        QCOMPARE(logged,
                 (std::vector<std::string>{"WebBrowserModule: GoToMyWebPage", "WebBrowserModule: GoToMyWebPage"}));
        QCOMPARE(BannerPage(), page);
        QVERIFY(WebBrowserModule::GoToMyWebPage(nullptr, "https://example.test/zelafeedback.asp") > 32);
    }
};

// Builds the test program's main around this class.
QTEST_MAIN(BannerTest)
#include "BannerTest.moc"
