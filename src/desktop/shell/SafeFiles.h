#pragma once
// The settings file and the error log may sit in a folder that others can write (a shared portable copy): they are
// opened so that a symbolic link, a FIFO or a device put in their place is never written through or waited on, and
// a settings file is replaced whole or not at all.
#include <QByteArray>
#include <QString>

namespace SafeFiles {

enum class ReadResult { Absent, Read, NotOurs };
// Reads a regular file of at most `maxBytes` by its real size; a link, anything but a regular file, or a larger
// file is NotOurs (left alone).
ReadResult ReadSmallFile(const QString& path, qint64 maxBytes, QByteArray& text);

// Writes `bytes` to a new file beside `path` and renames it over `path`: the old file stays whole until the new one
// is complete on disk, and a link named `path` is replaced, never followed. Returns 0 or the errno of the failure.
int ReplaceWhole(const QString& path, const QByteArray& bytes);

// Appends `bytes` to a regular file (created when absent); a link, a FIFO or a device is left alone.
bool AppendToRegularFile(const QString& path, const QByteArray& bytes);

}  // namespace SafeFiles
