#include "desktop/shell/Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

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
    return p;
}

QString Platform::DataFolderFor(const QString& programFolder) {
    return QDir::cleanPath(programFolder + "/../share/zel-assistant");
}

void Platform::WriteSetting(const QString& section, const QString& key, const QString& value) const {
    QSettings ini(SettingsPath(), QSettings::IniFormat);
    ini.setValue(section + "/" + key, value);
    ini.sync();
}
