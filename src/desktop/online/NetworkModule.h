#pragma once
// The network module, loaded the first time a web page is asked for (not at the program's start), from
// lib/zel-assistant/ beside the program's bin/ folder, in the build tree as in the installed one.
#include <QObject>
#include <QString>

#include "desktop/online/Fetch.h"

class NetworkModule final : public Fetcher {
public:
    // The module's fetcher lives as long as `owner`.
    explicit NetworkModule(QObject* owner, QString path = DefaultPath());
    Fetch* Get(const QUrl& url, int maxRedirects, qint64 maxBuffer) override;
    static QString DefaultPath();

private:
    QObject* owner_;
    QString path_;
    bool tried_ = false;
    Fetcher* fetcher_ = nullptr;
};
