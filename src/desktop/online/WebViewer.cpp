#include "desktop/online/WebViewer.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

WebViewer::WebViewer(QNetworkAccessManager* network, QWidget* parent) : QTextBrowser(parent), network_(network) {
    setOpenLinks(false);  // every link goes through DoClickURL
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bound_.setSingleShot(true);
    connect(&bound_, &QTimer::timeout, this, [this] {
        AbortLoads(false);  // no answer in time: the load failed, it was not cancelled
        End(PageLoadFailed);
    });
    connect(this, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { Navigate(current_.isValid() ? current_.resolved(link) : link); });
}

void WebViewer::GoHome() {
    if (!HomePage.isEmpty()) Navigate(QUrl(HomePage));
}

void WebViewer::Reload() {
    if (current_.isValid()) Navigate(current_);
}

void WebViewer::Navigate(const QUrl& address) {
    QString text = address.toString();
    bool cancel = false;
    if (DoClickURL) DoClickURL(text, cancel);
    if (cancel) return;  // the viewer keeps its page
    AbortLoads();
    const QUrl url(text);
    current_ = url;
    if (url.isLocalFile())
        LoadLocal(url);
    else if (url.scheme() == "http" || url.scheme() == "https")
        StartWebLoad(url);
    else
        End(PageLoadFailed);
}

void WebViewer::AbortLoads(bool announce) {
    ++generation_;
    bound_.stop();
    const bool wasLoading = announce && status_ >= ConnectingToHost && status_ <= LoadingImages;
    if (page_) {
        page_->disconnect(this);
        page_->abort();
        page_->deleteLater();
    }
    for (auto& img : images_)
        if (img) {
            img->disconnect(this);
            img->abort();
            img->deleteLater();
        }
    images_.clear();
    if (wasLoading) {
        status_ = PageLoadCanceled;
        emit loadEnded(status_);
    }
}

void WebViewer::End(Status status) {
    bound_.stop();
    status_ = status;
    emit loadEnded(status);
}

void WebViewer::LoadLocal(const QUrl& address) {
    QFile file(address.toLocalFile());
    if (!file.open(QIODevice::ReadOnly)) {
        setHtml("<p></p>");
        return End(PageLoadFailed);
    }
    imageData_.clear();
    document()->setBaseUrl(address);
    setHtml(QString::fromUtf8(file.readAll()));
    End(PageIsLoaded);
}

void WebViewer::StartWebLoad(const QUrl& address) {
    status_ = ConnectingToHost;
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    page_ = network_->get(request);
    const int generation = generation_;
    bound_.start(timeBoundMs_);
    QNetworkReply* reply = page_;
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, generation] {
        if (generation == generation_ && status_ == ConnectingToHost) status_ = WaitingForResponse;
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, generation] {
        if (generation == generation_ && status_ < LoadingText) status_ = LoadingText;
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, generation] {
        reply->deleteLater();
        if (generation != generation_) return;
        TextArrived(reply);
    });
}

void WebViewer::TextArrived(QNetworkReply* reply) {
    const int code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || code < 200 || code >= 300) return End(PageLoadFailed);
    imageData_.clear();
    document()->setBaseUrl(reply->url());
    status_ = LoadingText;
    setHtml(QString::fromUtf8(reply->readAll()));
    FetchImages();
}

void WebViewer::FetchImages() {
    // Pictures of a web page come over the network too; the page counts as loaded when they are in.
    QList<QUrl> wanted;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat()) continue;
            const QUrl url = current_.resolved(QUrl(f.toImageFormat().name()));
            if ((url.scheme() == "http" || url.scheme() == "https") && !wanted.contains(url)) wanted << url;
        }
    if (wanted.isEmpty()) return End(PageIsLoaded);
    status_ = LoadingImages;
    const int generation = generation_;
    auto remaining = std::make_shared<int>(static_cast<int>(wanted.size()));
    for (const QUrl& url : wanted) {
        QNetworkReply* img = network_->get(QNetworkRequest(url));
        images_ << img;
        connect(img, &QNetworkReply::finished, this, [this, img, url, remaining, generation] {
            img->deleteLater();
            if (generation != generation_) return;
            if (img->error() == QNetworkReply::NoError) imageData_.insert(url, img->readAll());
            if (--*remaining == 0) {
                images_.clear();
                // Lay the page out again with its pictures.
                const QString html = toHtml();
                setHtml(html);
                End(PageIsLoaded);
            }
        });
    }
}

QVariant WebViewer::loadResource(int type, const QUrl& name) {
    if (type == QTextDocument::ImageResource) {
        const QUrl url = current_.resolved(name);
        if (imageData_.contains(url)) {
            QImage image;
            image.loadFromData(imageData_.value(url));
            return image;
        }
        if (!url.isLocalFile()) return QVariant();  // never fetched synchronously
    }
    const QUrl resolved = current_.resolved(name);
    if (resolved.isLocalFile() && current_.isLocalFile()) return QTextBrowser::loadResource(type, resolved);
    return QVariant();
}
