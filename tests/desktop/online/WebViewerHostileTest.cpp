// The banner's viewer against a hostile server on 127.0.0.1: local files, huge and endless replies, picture
// floods and bombs, deep nesting, invalid text. Nothing local is read, memory stays bounded, the event loop
// keeps turning and the viewer ends each load.
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "desktop/online/LoosePages.h"
#include "desktop/online/NetworkModule.h"
#include "desktop/online/PageDocument.h"
#include "desktop/online/WebViewer.h"

namespace {
// Memory and pauses are the program's own only without the sanitizers, whose bookkeeping dwarfs both.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kMeasured = false;
#else
constexpr bool kMeasured = true;
#endif

quint32 Crc32(const QByteArray& data) {
    quint32 crc = 0xffffffffu;
    for (char ch : data) {
        crc ^= static_cast<quint8>(ch);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray Chunk(const QByteArray& type, const QByteArray& data) {
    QByteArray out;
    const quint32 n = static_cast<quint32>(data.size());
    out.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
    const quint32 crc = Crc32(type + data);
    out += type + data;
    out.append(char(crc >> 24)).append(char(crc >> 16)).append(char(crc >> 8)).append(char(crc));
    return out;
}

// A PNG header that claims 40000 x 40000 pixels: decoding it would allocate gigabytes.
QByteArray PictureBomb() {
    QByteArray ihdr;
    for (quint32 side : {40000u, 40000u})
        ihdr.append(char(side >> 24)).append(char(side >> 16)).append(char(side >> 8)).append(char(side));
    ihdr.append(char(8)).append(char(2)).append(char(0)).append(char(0)).append(char(0));
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", ihdr) + Chunk("IDAT", QByteArray(64, 0)) +
           Chunk("IEND", {});
}

// A size from /proc/self/status in KiB: VmRSS now, or VmHWM, the peak since the last ResetPeak().
long StatusKiB(const QByteArray& field) {
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field + ":")) return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLong();
    return 0;
}
long RssKiB() { return StatusKiB("VmRSS"); }
long PeakKiB() { return StatusKiB("VmHWM"); }
// Linux: writing 5 to clear_refs resets the peak.
void ResetPeak() {
    QFile f("/proc/self/clear_refs");
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// A transparent picture of the largest size the viewer decodes, small on the wire.
QByteArray LargestPicture() {
    QImage image(WebViewer::kMaxPictureSide, WebViewer::kMaxPictureSide, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Serves what `route` writes for each request path; a route may keep the socket and write for ever.
class HostileServer : public QObject {
public:
    std::function<void(QTcpSocket*, const QByteArray& path)> route;
    HostileServer() {
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    const QByteArray path = s->readAll().split(' ').value(1);
                    route(s, path);
                });
        });
        QVERIFY(server_.listen(QHostAddress::LocalHost));
    }
    QString Url(const QString& path) const {
        return QString("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
    }

private:
    QTcpServer server_;
};

void Reply(QTcpSocket* s, const QByteArray& type, const QByteArray& body) {
    s->write("HTTP/1.1 200 OK\r\nContent-Type: " + type +
             "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    s->disconnectFromHost();
}

// Writes `block` again and again while the peer reads, up to `total` bytes (or for ever when chunked).
void Stream(QTcpSocket* s, const QByteArray& head, const QByteArray& block, qint64 total, bool chunked) {
    s->write(head);
    auto sent = std::make_shared<qint64>(0);
    auto more = [s, block, total, chunked, sent] {
        while (s->bytesToWrite() < (1 << 20) && (chunked || *sent < total)) {
            s->write(chunked ? QByteArray::number(block.size(), 16) + "\r\n" + block + "\r\n" : block);
            *sent += block.size();
        }
    };
    QObject::connect(s, &QTcpSocket::bytesWritten, s, more);
    more();
}

// Records the longest pause of the event loop while it runs.
struct PauseMeter {
    QTimer timer;
    QElapsedTimer clock;
    qint64 longest = 0;
    PauseMeter() {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] { longest = std::max(longest, clock.restart()); });
        clock.start();
        timer.start();
    }
};
}  // namespace

class WebViewerHostileTest : public QObject {
    Q_OBJECT
    std::unique_ptr<HostileServer> server_;
    std::unique_ptr<QObject> owner_;
    std::unique_ptr<NetworkModule> network_;
    std::unique_ptr<WebViewer> viewer_;

    // Loads `path` and returns how the load ended (-1 when it never did).
    int Load(const QString& path, int waitMs = 15000) {
        QSignalSpy ended(viewer_.get(), &WebViewer::loadEnded);
        viewer_->HomePage = server_->Url(path);
        viewer_->GoHome();
        if (!ended.wait(waitMs)) return -1;
        return ended.takeLast().at(0).toInt();
    }

private slots:
    void init() {
        server_ = std::make_unique<HostileServer>();
        owner_ = std::make_unique<QObject>();
        network_ = std::make_unique<NetworkModule>(owner_.get());  // the module the program loads, from the build
        viewer_ = std::make_unique<WebViewer>(network_.get());
        viewer_->resize(234, 100);
        viewer_->show();
    }
    void cleanup() {
        viewer_.reset();
        network_.reset();
        owner_.reset();
        server_.reset();
    }

    void withoutTheNetworkModuleAWebLoadFailsAndTheLocalPageStays() {
        QTemporaryDir dir;
        QObject owner;
        NetworkModule missing(&owner, dir.path() + "/no-such-module.so");
        WebViewer viewer(&missing);
        int requests = 0;
        server_->route = [&](QTcpSocket* s, const QByteArray&) {
            ++requests;
            Reply(s, "text/html", "<p>web page</p>");
        };
        QFile local(dir.path() + "/local.htm");
        QVERIFY(local.open(QIODevice::WriteOnly));
        local.write("<p>local page</p>");
        local.close();
        viewer.HomePage = QUrl::fromLocalFile(local.fileName()).toString();
        viewer.GoHome();
        for (int i = 0; i < 2; ++i) {  // and again: the module is looked for once, the answer stays the same
            QSignalSpy ended(&viewer, &WebViewer::loadEnded);
            viewer.HomePage = server_->Url("/page");
            viewer.GoHome();
            QCOMPARE(ended.size(), 1);
            QCOMPARE(ended.at(0).at(0).toInt(), int(WebViewer::PageLoadFailed));
            QCOMPARE(viewer.toPlainText(), QString("local page"));
            QTest::qWait(50);
            QCOMPARE(requests, 0);
        }
    }

    void aWebPageNeverReachesLocalFiles() {
        QTemporaryDir dir;
        const QString secret = dir.path() + "/secret.png";
        {
            QFile f(secret);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QImage(8, 8, QImage::Format_RGB32).save(&f, "PNG");
        }
        // inotify tells whether anything opens the file.
        const int watch = inotify_init1(IN_NONBLOCK);
        QVERIFY(watch >= 0);
        QVERIFY(inotify_add_watch(watch, secret.toLocal8Bit().constData(), IN_OPEN | IN_ACCESS) >= 0);
        const QByteArray fileUrl = QUrl::fromLocalFile(secret).toEncoded();
        server_->route = [&](QTcpSocket* s, const QByteArray& path) {
            if (path == "/to-file")
                s->write("HTTP/1.1 302 Found\r\nLocation: " + fileUrl + "\r\nContent-Length: 0\r\n\r\n");
            else
                Reply(s, "text/html",
                      "<html><head><link rel=stylesheet href=\"" + fileUrl + "\"></head><body>page <img src=\"" +
                          fileUrl +
                          "\"><img src=\"qrc:/x.png\"><img src=\"data:image/png;base64,iVBORw0KGgo=\">"
                          "<table background=\"" +
                          fileUrl + "\"><tr><td>x</td></tr></table></body></html>");
        };
        QCOMPARE(Load("/page"), int(WebViewer::PageIsLoaded));
        QCOMPARE(Load("/to-file"), int(WebViewer::PageLoadFailed));  // a redirect to a file is not followed
        QTest::qWait(100);
        char events[4096];
        QCOMPARE(read(watch, events, sizeof events), ssize_t(-1));  // nothing opened or read the file
        close(watch);
    }

    void refusedPicturesNeverFallBackToTheDisk() {
        // Qt's document loads a picture's own name from the disk when it is given no image: every name a page can
        // write (absolute, relative, "..", a device, a FIFO) must get a placeholder instead.
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        const QString secret = dir.path() + "/secret.png", relative = dir.path() + "/sub/rel.png";
        for (const QString& path : {secret, relative}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QImage(8, 8, QImage::Format_RGB32).save(&f, "PNG");
        }
        const QString fifo = dir.path() + "/fifo";
        QCOMPARE(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
        const QString oldCurrent = QDir::currentPath();
        QDir::setCurrent(dir.path() + "/sub");
        const int watch = inotify_init1(IN_NONBLOCK);
        QVERIFY(watch >= 0);
        for (const QString& path : {secret, relative})
            QVERIFY(inotify_add_watch(watch, path.toLocal8Bit().constData(), IN_OPEN | IN_ACCESS) >= 0);
        // Watchdog: whoever opens the FIFO for reading is found (and let go, so the test cannot hang).
        std::atomic<bool> done{false}, fifoOpened{false};
        std::thread watchdog([&] {
            while (!done) {
                const int fd = ::open(fifo.toLocal8Bit().constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    fifoOpened = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
        server_->route = [&](QTcpSocket* s, const QByteArray&) {
            Reply(s, "text/html",
                  "<html><body>page <img src=\"" + secret.toUtf8() +
                      "\"><img src=\"rel.png\"><img src=\"../secret.png\">"
                      "<img src=\"" +
                      fifo.toUtf8() + "\"><img src=\"/dev/zero\"><img src=\"/missing.png\"></body></html>");
        };
        QCOMPARE(Load("/page"), int(WebViewer::PageIsLoaded));
        viewer_->repaint();
        QTest::qWait(200);
        done = true;
        watchdog.join();
        QDir::setCurrent(oldCurrent);
        char events[4096];
        QCOMPARE(read(watch, events, sizeof events), ssize_t(-1));  // nothing opened or read the files
        close(watch);
        QVERIFY(!fifoOpened);
    }

    void adversarialPagesWithinTheBoundsNeitherFreezeNorEatMemory() {
        const QByteArray picture = LargestPicture();
        QVERIFY(picture.size() < WebViewer::kMaxPictureBytes);
        const qsizetype page = WebViewer::kMaxPageBytes - 64;
        auto fill = [page](const QByteArray& open, const QByteArray& close, const QByteArray& inner = "x") {
            QByteArray body = "<html><body>";
            while (body.size() + open.size() + close.size() + inner.size() < page / 2) body += open;
            body += inner;
            while (body.size() + close.size() < page) body += close;
            return body;
        };
        QHash<QByteArray, QByteArray> pages;
        for (const char* tag : {"b", "div", "span", "blockquote", "font", "i", "p", "a", "table", "ul"})
            pages["/deep-" + QByteArray(tag)] = fill("<" + QByteArray(tag) + ">", "</" + QByteArray(tag) + ">");
        pages["/word"] = "<html><body>" + QByteArray(page - 12, 'w');
        pages["/words-in-cells"] = fill("<table><tr><td>" + QByteArray(2000, 'w'), "</td></tr></table>");
        QByteArray small = "<html><body>";
        while (small.size() < page) small += "<b>x</b> ";
        pages["/small"] = small;
        QByteArray tables = "<html><body>";
        while (tables.size() < page - 200) {
            tables += "<table><tr><td><table><tr><td><table><tr><td><table>";
            for (int r = 0; r < 20 && tables.size() < page - 200; ++r) tables += "<tr><td>a</td><td>b</td></tr>";
            tables += "</table></td></tr></table></td></tr></table></td></tr></table>";
        }
        pages["/tables"] = tables;
        QByteArray pictures = "<html><body>";
        for (int i = 0; i < WebViewer::kMaxPictures; ++i)
            pictures += "<img width=4 height=4 src=\"/big" + QByteArray::number(i) + ".png\">";
        pages["/pictures"] = pictures;
        server_->route = [&](QTcpSocket* s, const QByteArray& path) {
            if (path.startsWith("/big"))
                Reply(s, "image/png", picture);
            else
                Reply(s, "text/html", pages.value(path));
        };
        viewer_->setTimeBound(30000);
        QStringList report, failed;
        for (auto it = pages.cbegin(); it != pages.cend(); ++it) {
            QVERIFY2(it.value().size() <= WebViewer::kMaxPageBytes, it.key().constData());
            const long before = RssKiB();
            ResetPeak();
            PauseMeter pauses;
            QCOMPARE(Load(QString::fromUtf8(it.key()), 60000), int(WebViewer::PageIsLoaded));
            viewer_->repaint();
            QTest::qWait(20);
            const long growth = PeakKiB() - before;
            report << QString("%1: %2 ms, %3 KiB").arg(QString::fromUtf8(it.key())).arg(pauses.longest).arg(growth);
            // A freeze is seconds of a stopped window; a busy machine stretches a 50 ms layout past 100 ms, so the
            // bound that fails is a second (the figures themselves are reported above each run).
            if (kMeasured && (pauses.longest >= 1000 || growth >= 64 * 1024)) failed << report.last();
        }
        qInfo().noquote() << "longest pause and peak growth:" << report.join("; ");
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join("; ")));
    }

    void looseSpellingsOfDeepNestingNeitherFreezeNorNestPastTheBounds() {
        // Qt's reader takes each of these for tables, lists or frames (or grids, spans and lengths) whose layout
        // takes seconds to minutes unbounded; 22 levels of "< table>< tr>< td>" are 426 bytes.
        const QList<LoosePage> pages = LoosePages();
        server_->route = [&](QTcpSocket* s, const QByteArray& path) {
            Reply(s, "text/html", pages.value(path.mid(1).toInt()).html);
        };
        viewer_->setTimeBound(30000);
        QStringList report, failed;
        for (int i = 0; i < pages.size(); ++i) {
            PauseMeter pauses;
            const int ended = Load("/" + QString::number(i), 60000);
            viewer_->repaint();
            QTest::qWait(20);
            const PageDocument::Measure m = PageDocument::Measured(*viewer_->document());
            report << QString("%1: %2 ms").arg(pages[i].name).arg(pauses.longest);
            if (ended != WebViewer::PageIsLoaded || !m.Within() || !viewer_->toPlainText().contains("deep words") ||
                (kMeasured && pauses.longest >= 1000))
                failed << QString("%1 (ended %2, frames %3, lists %4, cells %5, length %6)")
                              .arg(report.last())
                              .arg(ended)
                              .arg(m.frames)
                              .arg(m.lists)
                              .arg(m.cells)
                              .arg(m.length);
        }
        qInfo().noquote() << "longest pause:" << report.join("; ");
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join("; ")));
    }

    void hugeEndlessAndFloodingRepliesStayBounded() {
        const QByteArray html = "<html><body>";
        server_->route = [&](QTcpSocket* s, const QByteArray& path) {
            if (path == "/big")  // 50 MB, announced
                Stream(s, "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 52428800\r\n\r\n",
                       QByteArray(64 * 1024, 'a'), 50 << 20, false);
            else if (path == "/endless")  // chunked, never ending
                Stream(s, "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nTransfer-Encoding: chunked\r\n\r\n",
                       QByteArray(64 * 1024, 'b'), 0, true);
            else if (path == "/pictures") {
                QByteArray body = html;
                for (int i = 0; i < 3000; ++i) body += "<img src=\"/p" + QByteArray::number(i) + ".png\">";
                Reply(s, "text/html", body);
            } else if (path.startsWith("/p"))  // every picture endless
                Stream(s, "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nTransfer-Encoding: chunked\r\n\r\n",
                       QByteArray(64 * 1024, 'c'), 0, true);
            else if (path == "/bomb")
                Reply(s, "text/html", "<html><body><img src=\"/bomb.png\">bomb</body></html>");
            else if (path == "/bomb.png")
                Reply(s, "image/png", PictureBomb());
            else if (path == "/nested") {
                QByteArray body = html;
                for (int i = 0; i < 25; ++i) body += "<table><tr><td>";
                body += "deep";
                for (int i = 0; i < 25; ++i) body += "</td></tr></table>";
                Reply(s, "text/html", body);
            } else if (path == "/utf8")
                Reply(s, "text/html", QByteArray("<html><body>\xff\xfe\xc3\x28 text \xed\xa0\x80</body></html>"));
        };
        struct Case {
            const char* path;
            WebViewer::Status ends;
        };
        const Case cases[] = {{"/big", WebViewer::PageLoadFailed},    {"/endless", WebViewer::PageLoadFailed},
                              {"/pictures", WebViewer::PageIsLoaded}, {"/bomb", WebViewer::PageIsLoaded},
                              {"/nested", WebViewer::PageIsLoaded},   {"/utf8", WebViewer::PageIsLoaded}};
        viewer_->setTimeBound(20000);
        for (const Case& c : cases) {
            const long before = RssKiB();
            PauseMeter pauses;
            const int ended = Load(c.path, 30000);
            QVERIFY2(ended == c.ends, c.path);
            if (!kMeasured) continue;
            const long growth = RssKiB() - before;
            QVERIFY2(growth < 20 * 1024, qPrintable(QString("%1: memory grew %2 KiB").arg(c.path).arg(growth)));
            // A freeze, not a busy machine's slower frame (see the bound above).
            QVERIFY2(pauses.longest < 1000,
                     qPrintable(QString("%1: the event loop paused %2 ms").arg(c.path).arg(pauses.longest)));
        }
    }
};

QTEST_MAIN(WebViewerHostileTest)
#include "WebViewerHostileTest.moc"
