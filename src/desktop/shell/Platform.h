#pragma once
// Where the program finds and keeps its files, and how it writes its settings markers.
#include <QString>

struct Platform {
    QString programFolder;  // where the program and its shipped pages are
    QString filesFolder;    // where ZELUser.ini and ErrLog.txt go: the program folder, or the per-user data folder
    QString systemFolder;   // the base of the working folder: the per-user data folder here

    // The program folder when it can be written, otherwise the per-user application data folder, so
    // nothing is silently lost on a system-wide install.
    static Platform ForProgramFolder(const QString& programFolder);

    QString SettingsPath() const { return filesFolder + "/ZELUser.ini"; }
    QString ErrorLogPath() const { return filesFolder + "/ErrLog.txt"; }
    QString WorkingFolder() const { return systemFolder + "/Zel"; }

    // WritePrivateProfileString: section, key, value; failures are not reported.
    void WriteSetting(const QString& section, const QString& key, const QString& value) const;
};
