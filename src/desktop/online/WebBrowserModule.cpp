#include "desktop/online/WebBrowserModule.h"

#include <QDesktopServices>

#include "engine/numeric/ErrorLog.h"
#include "engine/numeric/Guard.h"

namespace WebBrowserModule {
namespace {
std::function<bool(const QUrl&)>& Opener() {
    static std::function<bool(const QUrl&)> opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return opener;
}
}  // namespace

void SetOpener(std::function<bool(const QUrl&)> opener) { Opener() = std::move(opener); }

int GoToMyWebPage(QWidget*, const QString& address) {
    return zel::Guard("WebBrowserModule: GoToMyWebPage", [&] {
        const QUrl url(address, QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty()) {
            // A page from the network may link anywhere; only web pages are handed to the browser.
            zel::Raise(zel::Err::InvalidCall);
        }
        return Opener()(url) ? 33 : 0;
    });
}

}  // namespace WebBrowserModule
