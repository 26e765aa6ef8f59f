#pragma once
// Where the program finds and keeps its files, and how it writes its settings markers.
#include <QString>

#include "engine/numeric/ErrorLog.h"

struct Platform {
    QString programFolder;      // where the program is
    QString dataFolder;         // the shipped pages: help/ and banner/, in ../share/zel-assistant from the program
    QString filesFolder;        // where ZELUser.ini and ErrLog.txt go: the program folder, or the per-user data folder
    QString systemFolder;       // the base of the working folder: the per-user data folder here
    bool filesWritable = true;  // false when neither folder can be written: settings and log are not kept

    // The program folder when it can be written and is not an installed tree (a build folder, a portable copy),
    // otherwise the per-user application data folder: nothing is written into /usr, /opt or a folder a package
    // or `cmake --install` installed into, and nothing is silently lost on a system-wide install.
    static Platform ForProgramFolder(const QString& programFolder);
    // Installed trees carry this file in their data folder (the build tree does not).
    static constexpr const char* kInstalledMarker = "INSTALLED";
    static bool IsInstalledTree(const QString& programFolder);
    // The same place in a build tree and in an installed tree (bin/ and share/ side by side), never found
    // through the current folder.
    static QString DataFolderFor(const QString& programFolder);

    QString HelpFolder() const { return dataFolder + "/help"; }
    QString BannerFolder() const { return dataFolder + "/banner"; }

    QString SettingsPath() const { return filesFolder + "/ZELUser.ini"; }
    QString ErrorLogPath() const { return filesFolder + "/ErrLog.txt"; }
    QString WorkingFolder() const { return systemFolder + "/Zel"; }

    // WritePrivateProfileString: section, key, value. The file is replaced whole or not at all; a failure raises
    // run-time error 61 (disk full) or 75 (file access) for the caller's trap to log. A file that is not ours (a
    // link, a FIFO, anything but a regular file, over 1 MiB) is left alone.
    void WriteSetting(const QString& section, const QString& key, const QString& value) const;
    // GetPrivateProfileString: the value, or `fallback` when the file, the section or the key is missing or the
    // file is not ours.
    QString ReadSetting(const QString& section, const QString& key, const QString& fallback = {}) const;
};

// The error log file, appended to without following a link or waiting on a FIFO.
class LogFile : public ERRLOG::FileSink {
public:
    explicit LogFile(const QString& path);

protected:
    void Append(const std::string& line) override;
};
