#pragma once
// Service pages open in the user's default browser.
#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>

namespace WebBrowserModule {

// Hands a web address to the default browser. Only http and https addresses are opened: anything else
// (a local file, a program) is refused and logged. Returns above 32 on success, as the shell did.
int GoToMyWebPage(QWidget* window, const QString& address);

// The opener, replaceable so tests can record what would have opened. Default: the desktop's browser.
void SetOpener(std::function<bool(const QUrl&)> opener);

}  // namespace WebBrowserModule
