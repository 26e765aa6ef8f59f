#include "desktop/shell/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "engine/files/ProfileText.h"

namespace {
bool CanWrite(const QString& folder) {
    QTemporaryFile probe(folder + "/.zel-write-probe-XXXXXX");
    return probe.open();
}

QString UserDataFolder() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dir.isEmpty()) dir = QDir::homePath() + "/.local/share/ZELAssistant";
    QDir().mkpath(dir);
    return dir;
}
}  // namespace

Platform Platform::ForProgramFolder(const QString& programFolder) {
    Platform p;
    p.programFolder = programFolder;
    p.dataFolder = DataFolderFor(programFolder);
    p.systemFolder = UserDataFolder();
    p.filesFolder = CanWrite(programFolder) ? programFolder : p.systemFolder;
    p.filesWritable = p.filesFolder == programFolder || CanWrite(p.systemFolder);
    return p;
}

QString Platform::DataFolderFor(const QString& programFolder) {
    return QDir::cleanPath(programFolder + "/../share/zel-assistant");
}

void Platform::WriteSetting(const QString& section, const QString& key, const QString& value) const {
    // As a profile string is written: that key's line alone changes, the rest of the file stays byte for byte,
    // and the new file replaces the old one whole or not at all.
    const QString path = SettingsPath();
    const QFileInfo info(path);
    constexpr qint64 kMaxSettingsBytes = 1 << 20;  // not a settings file of ours: leave it alone
    if (info.exists() && (!info.isFile() || info.size() > kMaxSettingsBytes)) return;
    QByteArray text;
    if (info.exists()) {
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly)) return;
        text = in.read(kMaxSettingsBytes + 1);
    }
    const std::string updated =
        Profile::WriteProfileString(text.toStdString(), section.toStdString(), key.toStdString(), value.toStdString());
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return;
    out.write(updated.data(), static_cast<qint64>(updated.size()));
    out.commit();
}
