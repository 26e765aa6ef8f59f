#pragma once
// Where the program finds and keeps its files, and how it writes its settings markers.
#include <QString>

struct Platform {
    QString programFolder;      // where the program is
    QString dataFolder;         // the shipped pages: help/ and banner/, in ../share/zel-assistant from the program
    QString filesFolder;        // where ZELUser.ini and ErrLog.txt go: the program folder, or the per-user data folder
    QString systemFolder;       // the base of the working folder: the per-user data folder here
    bool filesWritable = true;  // false when neither folder can be written: settings and log are not kept

    // The program folder when it can be written, otherwise the per-user application data folder, so
    // nothing is silently lost on a system-wide install.
    static Platform ForProgramFolder(const QString& programFolder);
    // The same place in a build tree and in an installed tree (bin/ and share/ side by side), never found
    // through the current folder.
    static QString DataFolderFor(const QString& programFolder);

    QString HelpFolder() const { return dataFolder + "/help"; }
    QString BannerFolder() const { return dataFolder + "/banner"; }

    QString SettingsPath() const { return filesFolder + "/ZELUser.ini"; }
    QString ErrorLogPath() const { return filesFolder + "/ErrLog.txt"; }
    QString WorkingFolder() const { return systemFolder + "/Zel"; }

    // WritePrivateProfileString: section, key, value; failures are not reported.
    void WriteSetting(const QString& section, const QString& key, const QString& value) const;
};
