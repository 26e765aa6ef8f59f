#pragma once
// A small web viewer for the banner: shows a local or web page as text, pictures and links (no scripts
// run), reports its load status, and asks before every load whether it may go ahead.
#include <QHash>

#include <QImage>
#include <QPointer>
#include <QTextBrowser>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <cstdint>
#include <functional>
#include "desktop/online/Fetch.h"
#include "engine/web/HtmlBounds.h"

class WebViewer : public QTextBrowser {
    Q_OBJECT
public:
    enum Status : std::int16_t {
        PageIsLoaded = 0,
        ConnectingToHost = 1,
        WaitingForResponse = 2,
        LoadingText = 3,
        LoadingImages = 4,
        PageLoadFailed = 5,
        PageLoadCanceled = 6,
        Idle = 7,
    };

    WebViewer(Fetcher* network, QWidget* parent = nullptr);
    ~WebViewer() override;

    QString HomePage;  // the address GoHome loads
    void GoHome();
    void Reload();
    std::int16_t LoadStatus() const { return status_; }
    QUrl currentAddress() const { return current_; }

    // Raised before every load, a clicked link or the program's own navigation; setting cancel stops it.
    std::function<void(QString& address, bool& cancel)> DoClickURL;

    // A load that does not answer within this time gives up as failed.
    void setTimeBound(int milliseconds) { timeBoundMs_ = milliseconds; }

    // Outside pages are hostile until proven otherwise: what one may cost is bounded.
    static constexpr qint64 kMaxPageBytes = 2 << 20;
    static constexpr qint64 kMaxPictureBytes = 1 << 20;
    static constexpr int kMaxPictures = Web::kMaxPictures;
    static constexpr int kMaxPictureSide = 2048;       // pixels, either way, checked before decoding
    static constexpr int kMaxPictureKept = 512;        // pixels, either way: a larger picture is kept scaled down
    static constexpr qint64 kMaxPagePixels = 4 << 20;  // all of a page's pictures together, as kept
    static constexpr int kMaxRedirects = 3;

signals:
    void loadEnded(int status);  // PageIsLoaded, PageLoadFailed or PageLoadCanceled

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void Navigate(const QUrl& address);
    void LoadLocal(const QUrl& address);
    void StartWebLoad(const QUrl& address);
    void TextArrived(Fetch* reply);
    // Follows the reply's bytes as they come and aborts it past `limit`; true while it is within.
    static bool WithinLimit(Fetch* reply, QByteArray& into, qint64 limit);
    // Decodes within the bounds, scaled down to at most kMaxPictureKept a side; a null image when refused.
    static QImage DecodeBounded(const QByteArray& data);
    // Stands for every picture that is refused, failed or not fetched: a null image would make Qt's document
    // load the picture's name from the disk itself.
    static QImage Placeholder();
    void PictureDecoded(int generation, const QUrl& url, const QImage& image);
    Fetch* Get(const QUrl& url, qint64 limit);
    static QVariant Refused(int type);
    // Shows the document that `fill` reads into a new one, in place of the viewer's.
    void ShowBounded(const std::function<void(QTextDocument&)>& fill);
    void FetchImages();
    void End(Status status);
    void AbortLoads(bool announce = true);  // a load cut short by a new one ends as cancelled

    Fetcher* network_;
    QUrl current_;
    Status status_ = Idle;
    int timeBoundMs_ = 20000;
    QTimer bound_;
    Fetch* page_ = nullptr;  // each load under way is this viewer's until it has ended
    QList<Fetch*> images_;
    QHash<QUrl, QImage> imageData_;
    qint64 pagePixels_ = 0;
    int picturesPending_ = 0;
    QThreadPool decoder_;  // one picture at a time, off the interface thread
    QByteArray pageBytes_;
    int generation_ = 0;
};
