#include "desktop/shell/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cerrno>

#include "desktop/shell/SafeFiles.h"
#include "engine/files/ProfileText.h"
#include "engine/numeric/RuntimeError.h"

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

bool Platform::IsInstalledTree(const QString& programFolder) {
    // A package or `cmake --install` puts the marker beside the pages; system folders count whatever they hold.
    const QString folder = QFileInfo(programFolder).canonicalFilePath();
    for (const char* system : {"/usr/", "/opt/"})
        if ((folder + "/").startsWith(system)) return true;
    return QFileInfo::exists(DataFolderFor(programFolder) + "/" + kInstalledMarker);
}

Platform Platform::ForProgramFolder(const QString& programFolder) {
    Platform p;
    p.programFolder = programFolder;
    p.dataFolder = DataFolderFor(programFolder);
    p.systemFolder = UserDataFolder();
    p.filesFolder = !IsInstalledTree(programFolder) && CanWrite(programFolder) ? programFolder : p.systemFolder;
    p.filesWritable = p.filesFolder == programFolder || CanWrite(p.systemFolder);
    return p;
}

QString Platform::DataFolderFor(const QString& programFolder) {
    return QDir::cleanPath(programFolder + "/../share/zel-assistant");
}

namespace {
constexpr qint64 kMaxSettingsBytes = 1 << 20;  // larger, it is not a settings file of ours: leave it alone
}  // namespace

void Platform::WriteSetting(const QString& section, const QString& key, const QString& value) const {
    // As a profile string is written: that key's line alone changes, the rest of the file stays byte for byte,
    // and the new file replaces the old one whole or not at all.
    const QString path = SettingsPath();
    QByteArray text;
    if (SafeFiles::ReadSmallFile(path, kMaxSettingsBytes, text) == SafeFiles::ReadResult::NotOurs) return;
    const auto updated = Profile::WriteProfileString(std::string_view(text.constData(), text.size()),
                                                     section.toStdString(), key.toStdString(), value.toStdString());
    if (!updated) zel::Raise(zel::Err::InvalidCall);
    const int error = SafeFiles::ReplaceWhole(path, QByteArray::fromStdString(*updated));
    // Told as other file errors are: the caller's trap logs it.
    if (error) zel::Raise(error == ENOSPC || error == EDQUOT ? zel::Err::DiskFull : zel::Err::FileAccess);
}

QString Platform::ReadSetting(const QString& section, const QString& key, const QString& fallback) const {
    QByteArray text;
    if (SafeFiles::ReadSmallFile(SettingsPath(), kMaxSettingsBytes, text) != SafeFiles::ReadResult::Read)
        return fallback;
    const auto value = Profile::ReadProfileString(std::string_view(text.constData(), text.size()),
                                                  section.toStdString(), key.toStdString());
    return value ? QString::fromStdString(*value) : fallback;
}

LogFile::LogFile(const QString& path) : ERRLOG::FileSink(path.toStdString()) {}

void LogFile::Append(const std::string& line) {
    SafeFiles::AppendToRegularFile(QString::fromStdString(path()), QByteArray::fromStdString(line));
}
