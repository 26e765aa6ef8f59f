#include "desktop/shell/SafeFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QRandomGenerator>
#include <cerrno>
#include <cstdlib>

namespace SafeFiles {
namespace {
// Every byte, or the errno of the write that failed.
int WriteAll(int fd, const char* data, qint64 size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += n;
        size -= n;
    }
    return 0;
}

// Creates a new file named `path` and six random letters, with `mode` as open(2) takes it (the umask applies).
int CreateBeside(const QByteArray& path, mode_t mode, QByteArray& created) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr int kCount = static_cast<int>(sizeof kLetters) - 1;
    for (int attempt = 0; attempt < 100; ++attempt) {
        created = path + '.';
        for (int i = 0; i < 6; ++i) created += kLetters[QRandomGenerator::system()->bounded(kCount)];
        const int fd = ::open(created.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;  // errno is EEXIST
}
}  // namespace

ReadResult ReadSmallFile(const QString& path, qint64 maxBytes, QByteArray& text) {
    text.clear();
    // O_NOFOLLOW: a link is refused at the open itself; O_NONBLOCK: a FIFO does not wait for a writer.
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? ReadResult::Absent : ReadResult::NotOurs;
    struct stat st {};
    ReadResult result = ReadResult::NotOurs;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= maxBytes) {
        text.resize(static_cast<qsizetype>(st.st_size));
        qint64 got = 0;
        while (got < st.st_size) {
            const ssize_t n = ::read(fd, text.data() + got, static_cast<size_t>(st.st_size - got));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += n;
        }
        // A file that changed size while read is read again at the next write; this one is left alone.
        if (got == st.st_size) result = ReadResult::Read;
    }
    ::close(fd);
    return result;
}

int ReplaceWhole(const QString& path, const QByteArray& bytes) {
    // The file keeps its permission bits (a user who made it private keeps it so; set-ID bits have no business on a
    // text file); a new one gets what any new file gets, 0666 less the umask, which the kernel applies. The copy
    // stays private until it has the old file's bits.
    const QByteArray name = path.toLocal8Bit();
    struct stat old {};
    const bool replacing = ::lstat(name.constData(), &old) == 0 && S_ISREG(old.st_mode);
    QByteArray temp;
    const int fd = CreateBeside(name, replacing ? 0600 : 0666, temp);
    if (fd < 0) return errno;
    int error = WriteAll(fd, bytes.constData(), bytes.size());
    if (!error && replacing && ::fchmod(fd, old.st_mode & 0777) != 0) error = errno;
    if (!error && ::fsync(fd) != 0) error = errno;  // a full disk may only say so here
    if (::close(fd) != 0 && !error) error = errno;
    if (!error && ::rename(temp.constData(), name.constData()) != 0) error = errno;
    if (error) ::unlink(temp.constData());
    return error;
}

bool AppendToRegularFile(const QString& path, const QByteArray& bytes) {
    const int fd = ::open(path.toLocal8Bit().constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    struct stat st {};
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && WriteAll(fd, bytes.constData(), bytes.size()) == 0;
    ::close(fd);
    return ok;
}

}  // namespace SafeFiles
