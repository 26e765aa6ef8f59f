#pragma once
// A small web viewer for the banner: shows a local or web page as text, pictures and links (no scripts
// run), reports its load status, and asks before every load whether it may go ahead.
#include <QHash>

#include <QImage>
#include <QNetworkRequest>
#include <QPointer>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <cstdint>
#include <functional>
#include "engine/web/HtmlBounds.h"

class QNetworkAccessManager;
class QNetworkReply;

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

    WebViewer(QNetworkAccessManager* network, QWidget* parent = nullptr);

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
    static constexpr int kMaxPictureSide = 4096;  // pixels, either way, checked before decoding
    static constexpr int kMaxRedirects = 3;

signals:
    void loadEnded(int status);  // PageIsLoaded, PageLoadFailed or PageLoadCanceled

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void Navigate(const QUrl& address);
    void LoadLocal(const QUrl& address);
    void StartWebLoad(const QUrl& address);
    void TextArrived(QNetworkReply* reply);
    // Follows the reply's bytes as they come and aborts it past `limit`; true while it is within.
    static bool WithinLimit(QNetworkReply* reply, QByteArray& into, qint64 limit);
    static QImage DecodeBounded(const QByteArray& data);
    QNetworkRequest Request(const QUrl& url) const;
    static QVariant Refused(int type);
    void FetchImages();
    void End(Status status);
    void AbortLoads(bool announce = true);  // a load cut short by a new one ends as cancelled

    QNetworkAccessManager* network_;
    QUrl current_;
    Status status_ = Idle;
    int timeBoundMs_ = 20000;
    QTimer bound_;
    QPointer<QNetworkReply> page_;
    QList<QPointer<QNetworkReply>> images_;
    QHash<QUrl, QImage> imageData_;
    QByteArray pageBytes_;
    int generation_ = 0;
};
