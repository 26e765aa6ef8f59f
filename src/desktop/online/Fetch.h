#pragma once
// The banner's way to the web. The network code lives in a module of its own (zel-network.so, see
// NetworkModule.h) that is loaded when the first web page is asked for, so that the network libraries cost the
// window's start nothing. Only these two interfaces cross between the program and the module: they hold no Qt
// object and need no symbol of the program.
#include <QByteArray>
#include <QUrl>
#include <functional>

// One web load (a GET). Its owner ends it with Release() once finished, or with Cancel() at any time.
class Fetch {
public:
    struct Events {
        std::function<void()> headers;   // the answer's headers are in
        std::function<void()> bytes;     // more of the body can be read
        std::function<void()> finished;  // it ended: loaded, failed or aborted
    };
    virtual void Listen(Events events) = 0;
    virtual qint64 AnnouncedBytes() const = 0;  // the Content-Length header; 0 without one
    virtual qint64 BytesAvailable() const = 0;
    virtual QByteArray ReadAll() = 0;
    virtual void Abort() = 0;         // ends it as failed; `finished` is raised
    virtual bool Failed() const = 0;  // a network or protocol error, an abort included
    virtual int HttpStatus() const = 0;
    virtual QUrl Url() const = 0;  // where it ended, after redirects
    virtual void Release() = 0;    // the owner is done with it: no event after this, and it is deleted
    virtual void Cancel() = 0;     // Release() before the end: no event, the load stops

protected:
    ~Fetch() = default;  // only Release() and Cancel() end one
};

class Fetcher {
public:
    // Follows at most `maxRedirects` redirects, from web addresses to web addresses only, and buffers at most
    // `maxBuffer` bytes of the body. nullptr when the network cannot be reached from this program.
    virtual Fetch* Get(const QUrl& url, int maxRedirects, qint64 maxBuffer) = 0;

protected:
    ~Fetcher() = default;
};
