#include "desktop/online/WebViewer.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <memory>
#include <string>

#include "desktop/online/PageDocument.h"

WebViewer::WebViewer(Fetcher* network, QWidget* parent) : QTextBrowser(parent), network_(network) {
    setOpenLinks(false);  // every link goes through DoClickURL
    // The banner is not a stop of the keyboard: its links open the browser, as the Feedback and ZEL menus do.
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    decoder_.setMaxThreadCount(1);  // one decode's memory at a time
    bound_.setSingleShot(true);
    connect(&bound_, &QTimer::timeout, this, [this] {
        AbortLoads(false);  // no answer in time: the load failed, it was not cancelled
        End(PageLoadFailed);
    });
    connect(this, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { Navigate(current_.isValid() ? current_.resolved(link) : link); });
}

WebViewer::~WebViewer() { AbortLoads(false); }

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
    if (page_) page_->Cancel();
    page_ = nullptr;
    for (Fetch* img : images_) img->Cancel();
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

Fetch* WebViewer::Get(const QUrl& url, qint64 limit) {
    // Redirects only between web addresses (never to a file or another scheme), and only a few.
    return network_ ? network_->Get(url, kMaxRedirects, limit + 1) : nullptr;
}

bool WebViewer::WithinLimit(Fetch* reply, QByteArray& into, qint64 limit) {
    if (reply->AnnouncedBytes() > limit || into.size() + reply->BytesAvailable() > limit) {
        reply->Abort();  // ends as an error: the load fails and the viewer keeps its page
        return false;
    }
    into += reply->ReadAll();
    return true;
}

QImage WebViewer::DecodeBounded(const QByteArray& data) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(16);  // megabytes: a decompression bomb is refused before it allocates
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide) return {};
    // Kept no larger than the banner could ever show it; formats that can decode scaled down do so.
    if (size.width() > kMaxPictureKept || size.height() > kMaxPictureKept)
        reader.setScaledSize(size.scaled(kMaxPictureKept, kMaxPictureKept, Qt::KeepAspectRatio));
    return reader.read();
}

QImage WebViewer::Placeholder() {
    QImage image(1, 1, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

void WebViewer::StartWebLoad(const QUrl& address) {
    status_ = ConnectingToHost;
    pageBytes_.clear();
    Fetch* reply = page_ = Get(address, kMaxPageBytes);
    if (!reply) return End(PageLoadFailed);
    bound_.start(timeBoundMs_);
    auto headers = [this] {
        if (status_ == ConnectingToHost) status_ = WaitingForResponse;
    };
    auto arrived = [this, reply] {
        if (status_ < LoadingText) status_ = LoadingText;
        WithinLimit(reply, pageBytes_, kMaxPageBytes);
    };
    auto finished = [this, reply] {
        page_ = nullptr;
        TextArrived(reply);
        reply->Release();
    };
    reply->Listen({headers, arrived, finished});
}

void WebViewer::TextArrived(Fetch* reply) {
    const int code = reply->HttpStatus();
    if (reply->Failed() || code < 200 || code >= 300) return End(PageLoadFailed);
    if (!WithinLimit(reply, pageBytes_, kMaxPageBytes)) return End(PageLoadFailed);
    const QUrl where = reply->Url();  // after redirects
    if (where.scheme() != "http" && where.scheme() != "https") return End(PageLoadFailed);
    imageData_.clear();
    current_ = where;
    status_ = LoadingText;
    ShowBounded([this](QTextDocument& doc) {
        PageDocument::FillOutside(doc, std::string_view(pageBytes_.constData(), pageBytes_.size()));
    });
    pageBytes_.clear();
    FetchImages();
}

void WebViewer::ShowBounded(const std::function<void(QTextDocument&)>& fill) {
    // A document of its own, read and bounded before the viewer lays it out: setHtml would lay out as it reads.
    // Its parent is the viewer, so its resources come through loadResource as the viewer's own document's do.
    QTextDocument* old = document();
    auto* doc = new QTextDocument(this);
    doc->setUndoRedoEnabled(false);
    doc->setDefaultFont(old->defaultFont());
    doc->setDefaultStyleSheet(old->defaultStyleSheet());
    doc->setDocumentMargin(old->documentMargin());
    doc->setIndentWidth(old->indentWidth());
    doc->setBaseUrl(current_);
    fill(*doc);
    const bool ours = old->parent() == this;  // else the text control's first one, which it deletes itself
    setDocument(doc);
    if (ours) delete old;
}

void WebViewer::FetchImages() {
    // Pictures of a web page come over the network too; the page counts as loaded when they are in.
    QList<QUrl> wanted;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat()) continue;
            const QUrl url = current_.resolved(QUrl(f.toImageFormat().name()));
            if ((url.scheme() == "http" || url.scheme() == "https") && !wanted.contains(url) &&
                wanted.size() < kMaxPictures)
                wanted << url;  // the rest of a page's pictures stay empty
        }
    if (wanted.isEmpty()) return End(PageIsLoaded);
    status_ = LoadingImages;
    const int generation = generation_;
    pagePixels_ = 0;
    picturesPending_ = static_cast<int>(wanted.size());
    for (const QUrl& url : wanted) {
        Fetch* img = Get(url, kMaxPictureBytes);
        if (!img) {
            PictureDecoded(generation, url, QImage());
            continue;
        }
        images_ << img;
        auto bytes = std::make_shared<QByteArray>();
        auto arrived = [img, bytes] { WithinLimit(img, *bytes, kMaxPictureBytes); };
        auto finished = [this, img, url, generation, bytes] {
            images_.removeOne(img);
            const bool failed = img->Failed() || !WithinLimit(img, *bytes, kMaxPictureBytes);
            img->Release();
            if (failed) return PictureDecoded(generation, url, QImage());
            // Decoding takes long for a large picture: off the interface thread, the answer comes back to it.
            QPointer<WebViewer> self(this);
            decoder_.start([self, generation, url, bytes] {
                const QImage image = DecodeBounded(*bytes);
                QMetaObject::invokeMethod(qApp, [self, generation, url, image] {
                    if (self) self->PictureDecoded(generation, url, image);
                });
            });
        };
        img->Listen({{}, arrived, finished});
    }
}

void WebViewer::PictureDecoded(int generation, const QUrl& url, const QImage& image) {
    if (generation != generation_) return;
    const qint64 pixels = qint64(image.width()) * image.height();
    // Within the page's budget a picture is kept; past it, or refused, it is the placeholder.
    if (!image.isNull() && pagePixels_ + pixels <= kMaxPagePixels) {
        pagePixels_ += pixels;
        imageData_.insert(url, image);
    }
    if (--picturesPending_ == 0) {
        images_.clear();
        // Lay the page out again with its pictures: read again, so bounded again.
        const QString html = toHtml();
        ShowBounded([&html](QTextDocument& doc) { PageDocument::Fill(doc, html); });
        End(PageIsLoaded);
    }
}

QVariant WebViewer::loadResource(int type, const QUrl& name) {
    const QUrl url = current_.resolved(name);
    // The local pages shipped beside the program keep their local pictures.
    if (current_.isLocalFile()) return url.isLocalFile() ? QTextBrowser::loadResource(type, url) : Refused(type);
    // A web page reaches the network only, through FetchImages: every other resource, a file, qrc:, data:, a
    // style sheet, is refused with an empty one (an invalid answer would let the document load it itself).
    if (type == QTextDocument::ImageResource && imageData_.contains(url)) return imageData_.value(url);
    return Refused(type);
}

QVariant WebViewer::Refused(int type) {
    if (type == QTextDocument::ImageResource) return Placeholder();
    if (type == QTextDocument::StyleSheetResource || type == QTextDocument::HtmlResource) return QString();
    return QByteArray();
}
