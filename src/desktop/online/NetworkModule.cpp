#include "desktop/online/NetworkModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <cstdio>

NetworkModule::NetworkModule(QObject* owner, QString path) : owner_(owner), path_(std::move(path)) {}

QString NetworkModule::DefaultPath() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../lib/zel-assistant/zel-network.so");
}

Fetch* NetworkModule::Get(const QUrl& url, int maxRedirects, qint64 maxBuffer) {
    if (!tried_) {
        tried_ = true;
        QLibrary module(path_);  // stays loaded: the fetcher's code is in it
        using Make = Fetcher* (*)(QObject*);
        if (const auto make = reinterpret_cast<Make>(module.resolve("zel_network_fetcher")))
            fetcher_ = make(owner_);
        else  // said once; the banner then keeps its local page, as when the service cannot be reached
            std::fprintf(stderr, "ZEL Assistant: the network module cannot be loaded: %s\n",
                         qPrintable(module.errorString()));
    }
    return fetcher_ ? fetcher_->Get(url, maxRedirects, maxBuffer) : nullptr;
}
