// The network module (zel-network.so): Fetch and Fetcher over Qt's network access. Built as a module of its
// own and loaded by NetworkModule when the banner first asks for a web page.
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include "desktop/online/Fetch.h"

namespace {

class NetworkFetch final : public Fetch {
public:
    explicit NetworkFetch(QNetworkReply* reply) : reply_(reply) {
        // Each event is taken from a copy: its handler may release this load.
        links_[0] = QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [this] { Raise(events_.headers); });
        links_[1] = QObject::connect(reply, &QNetworkReply::readyRead, reply, [this] { Raise(events_.bytes); });
        links_[2] = QObject::connect(reply, &QNetworkReply::finished, reply, [this] { Raise(events_.finished); });
    }

    void Listen(Events events) override { events_ = std::move(events); }
    qint64 AnnouncedBytes() const override {
        return reply_ ? reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong() : 0;
    }
    qint64 BytesAvailable() const override { return reply_ ? reply_->bytesAvailable() : 0; }
    QByteArray ReadAll() override { return reply_ ? reply_->readAll() : QByteArray(); }
    void Abort() override {
        if (reply_) reply_->abort();
    }
    bool Failed() const override { return !reply_ || reply_->error() != QNetworkReply::NoError; }
    int HttpStatus() const override {
        return reply_ ? reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
    }
    QUrl Url() const override { return reply_ ? reply_->url() : QUrl(); }
    void Release() override {
        Silence();
        if (reply_) reply_->deleteLater();
        delete this;
    }
    void Cancel() override {
        Silence();  // aborting raises `finished` at once: nobody listens any more
        if (reply_) reply_->abort();
        Release();
    }

private:
    void Silence() {
        for (const QMetaObject::Connection& link : links_) QObject::disconnect(link);
    }
    static void Raise(const std::function<void()>& event) {
        if (const std::function<void()> copy = event) copy();
    }

    QPointer<QNetworkReply> reply_;  // gone with the network access when the program ends first
    QMetaObject::Connection links_[3];
    Events events_;
};

class NetworkFetcher final : public QObject, public Fetcher {
public:
    explicit NetworkFetcher(QObject* owner) : QObject(owner), network_(new QNetworkAccessManager(this)) {}

    Fetch* Get(const QUrl& url, int maxRedirects, qint64 maxBuffer) override {
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setMaximumRedirectsAllowed(maxRedirects);
        QNetworkReply* reply = network_->get(request);
        reply->setReadBufferSize(maxBuffer);  // Qt's own buffer stays bounded too
        return new NetworkFetch(reply);
    }

private:
    QNetworkAccessManager* network_;
};

}  // namespace

// The module's one entry: a Fetcher that lives as long as `owner`.
extern "C" Q_DECL_EXPORT Fetcher* zel_network_fetcher(QObject* owner) { return new NetworkFetcher(owner); }
