/*
 * A second instance's Send overwrites a fixed file in the runtime folder with the current time in
 * milliseconds; the running instance's Watch creates that file empty and calls the handler on each
 * change the watcher reports.
 */
#include "desktop/shell/ShowRequest.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>

namespace ShowRequest {

QString Path(const QString& runtimeFolder) {
    return runtimeFolder.isEmpty() ? QString() : runtimeFolder + "/ZELAssistant.show";
}

bool Send(const QString& runtimeFolder) {
    const QString path = Path(runtimeFolder);
    // A link in the file's place is refused, not written through.
    if (path.isEmpty() || QFileInfo(path).isSymLink()) return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write(QByteArray::number(QDateTime::currentMSecsSinceEpoch())) > 0;
}

void Watch(const QString& runtimeFolder, QObject* owner, std::function<void()> show) {
    const QString path = Path(runtimeFolder);
    if (path.isEmpty() || QFileInfo(path).isSymLink()) return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;  // there, so that it can be watched
    file.close();
    auto* watcher = new QFileSystemWatcher({path}, owner);
    // The watcher is a child of `owner`, and the connection ends with it.
    QObject::connect(watcher, &QFileSystemWatcher::fileChanged, owner, [watcher, path, show](const QString&) {
        // A file written anew may be a new file to the watcher: watched again.
        if (!watcher->files().contains(path) && QFileInfo::exists(path)) watcher->addPath(path);
        show();
    });
}

}  // namespace ShowRequest
