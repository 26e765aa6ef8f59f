// Where the program keeps its files, and how it writes them: never through a link, never half a settings file.
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "desktop/shell/Platform.h"
#include "engine/numeric/RuntimeError.h"

namespace {
QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}
void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
}  // namespace

class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    void init() { qputenv("XDG_DATA_HOME", (home_.path() + "/data").toUtf8()); }

    void filesGoBesideABuildOrPortableCopyAndNeverIntoAnInstalledTree_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("beside");
        QTest::newRow("build folder") << "bin share/zel-assistant/help" << true;
        QTest::newRow("portable copy") << "bin" << true;
        QTest::newRow("installed under a prefix (root can write it)") << "bin share/zel-assistant/INSTALLED" << false;
    }
    void filesGoBesideABuildOrPortableCopyAndNeverIntoAnInstalledTree() {
        QFETCH(QString, layout);
        QFETCH(bool, beside);
        QTemporaryDir root;
        for (const QString& part : layout.split(' ')) {
            const QString path = root.path() + "/" + part;
            QVERIFY(QDir().mkpath(part.endsWith("INSTALLED") ? QFileInfo(path).path() : path));
            if (part.endsWith("INSTALLED")) Write(path, "installed\n");
        }
        const Platform p = Platform::ForProgramFolder(root.path() + "/bin");
        QCOMPARE(p.filesFolder == p.programFolder, beside);
        QVERIFY(p.filesWritable);
        if (!beside) QVERIFY(p.SettingsPath().startsWith(home_.path() + "/data/"));
    }

    void systemFoldersAreNeverWritten() {
        // /usr/bin as root is writable; an unwritable folder (as a user) falls back as before.
        for (const char* folder : {"/usr/bin", "/usr/local/bin", "/opt", "/proc"}) {
            const Platform p = Platform::ForProgramFolder(folder);
            QVERIFY2(p.filesFolder != p.programFolder, folder);
            QVERIFY(!p.ErrorLogPath().startsWith("/usr"));
        }
    }

    void linksAreNeverWrittenThrough() {
        QTemporaryDir dir;
        Platform p = Platform::ForProgramFolder(dir.path());
        QCOMPARE(p.filesFolder, dir.path());
        const QString target = dir.path() + "/victim.txt";
        Write(target, "not yours\n");
        // A link to a file, and a dangling link: neither the target is changed nor the dangling one created.
        for (const QString& path : {p.SettingsPath(), p.ErrorLogPath()}) {
            QVERIFY(QFile::link(target, path));
            if (path == p.SettingsPath()) {
                p.WriteSetting("ZEL", "Tray", "ABC");
            } else {
                LogFile log(path);
                log.Write(5, "frmZELAssistant: Form_Load");
            }
            QCOMPARE(Contents(target), QByteArray("not yours\n"));
            QVERIFY(QFileInfo(path).isSymLink());
            QFile::remove(path);
            QVERIFY(QFile::link(dir.path() + "/created-by-link", path));
            if (path == p.SettingsPath())
                p.WriteSetting("ZEL", "Tray", "ABC");
            else
                LogFile(path).Write(5, "frmZELAssistant: Form_Load");
            QVERIFY(!QFileInfo::exists(dir.path() + "/created-by-link"));
            QFile::remove(path);
        }
        // The plain files are written as before.
        p.WriteSetting("ZEL", "Tray", "ABC");
        QCOMPARE(Contents(p.SettingsPath()), QByteArray("[ZEL]\nTray=ABC\n"));
        LogFile(p.ErrorLogPath()).Write(5, "frmZELAssistant: Form_Load");
        QVERIFY(Contents(p.ErrorLogPath()).startsWith("5\tfrmZELAssistant: Form_Load\t"));
    }

    // The settings file is replaced whole at every write: the new one keeps the old one's permissions, and a first one
    // gets 0666 less the umask, as any new file does.
    void theSettingsFileKeepsItsMode_data() {
        QTest::addColumn<int>("umask");
        QTest::addColumn<int>("before");  // -1: no file yet
        QTest::addColumn<int>("after");
        QTest::newRow("made private") << 022 << 0600 << 0600;
        QTest::newRow("group may read, others not") << 022 << 0640 << 0640;
        QTest::newRow("group may write, whatever the umask") << 077 << 0664 << 0664;
        QTest::newRow("read-only to all") << 0 << 0444 << 0444;
        QTest::newRow("new, the usual umask") << 022 << -1 << 0644;
        QTest::newRow("new, a private umask") << 077 << -1 << 0600;
        QTest::newRow("new, a group umask") << 002 << -1 << 0664;
    }
    void theSettingsFileKeepsItsMode() {
        QFETCH(int, umask);
        QFETCH(int, before);
        QFETCH(int, after);
        QTemporaryDir dir;
        const Platform p = Platform::ForProgramFolder(dir.path());
        const QByteArray path = p.SettingsPath().toLocal8Bit();
        if (before >= 0) {
            Write(p.SettingsPath(), "; mine\n[ZEL]\nTray=old\n");
            QCOMPARE(::chmod(path.constData(), static_cast<mode_t>(before)), 0);
        }
        const mode_t previous = ::umask(static_cast<mode_t>(umask));
        p.WriteSetting("ZEL", "Tray", "ABC");
        p.WriteSetting("ZEL", "View", "1");  // and again, over the file the first write made
        ::umask(previous);
        struct stat st {};
        QCOMPARE(::stat(path.constData(), &st), 0);
        QCOMPARE(static_cast<int>(st.st_mode & 07777), after);
        QVERIFY(Contents(p.SettingsPath()).contains("Tray=ABC"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);  // no temporary left
    }

    void aFullDiskKeepsTheSettingsFileWholeAndSaysSo() {
        if (geteuid() != 0) QSKIP("needs root to mount a small tmpfs (run the test command as root)");
        QTemporaryDir dir;
        if (::mount("tmpfs", dir.path().toLocal8Bit().constData(), "tmpfs", 0, "size=8k") != 0)
            QSKIP("this machine does not let the test mount a tmpfs");
        Platform p = Platform::ForProgramFolder(dir.path());
        const QByteArray handWritten =
            "; written by hand, 437 bytes or so\r\n[zel]\r\ntray = old\r\nList=a;b\r\nwith blank=1\r\n" +
            QByteArray(300, 'x') + "\r\n";
        Write(p.SettingsPath(), handWritten);
        {
            QFile fill(dir.path() + "/fill");  // the rest of the disk
            QVERIFY(fill.open(QIODevice::WriteOnly));
            while (fill.write(QByteArray(512, 'f')) == 512 && fill.flush()) {}
        }
        int number = 0;
        try {
            p.WriteSetting("ZEL", "Tray", "ABC");
        } catch (const zel::RuntimeError& e) {
            number = e.number();
        }
        QCOMPARE(number, 61);  // disk full, for the caller's trap to log
        QCOMPARE(Contents(p.SettingsPath()), handWritten);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);  // no temporary left
        ::umount(dir.path().toLocal8Bit().constData());
    }

    void settingsFilesThatAreNotOursAreLeftAloneAndNothingWaits() {
        // A stale lock of another tool is not ours to wait on; a file past 1 MiB, or a FIFO, is not a settings file.
        QTemporaryDir folder;
        const Platform platform = Platform::ForProgramFolder(folder.path());
        const QString ini = folder.path() + "/ZELUser.ini";
        QCOMPARE(platform.SettingsPath(), ini);  // the file below is the one the writes would replace
        QFile(ini + ".lock").open(QIODevice::WriteOnly);
        {
            QFile big(ini);
            QVERIFY(big.open(QIODevice::WriteOnly));
            big.write(QByteArray(2 << 20, ';'));
        }
        QElapsedTimer clock;
        clock.start();
        platform.WriteSetting("ZEL", "Tray", "ABC");
        QCOMPARE(QFileInfo(ini).size(), qint64(2 << 20));
        QFile::remove(ini);
        QCOMPARE(mkfifo(ini.toLocal8Bit().constData(), 0600), 0);
        platform.WriteSetting("ZEL", "Tray", "ABC");
        QVERIFY(QFileInfo(ini).isFile() == false);
        QVERIFY(clock.elapsed() < 1000);

        // With no folder to write at all, the program knows it (and says so once at start).
        qputenv("XDG_DATA_HOME", "/proc/zel-nowhere");
        QVERIFY(!Platform::ForProgramFolder("/proc").filesWritable);
        qunsetenv("XDG_DATA_HOME");
        QVERIFY(Platform::ForProgramFolder(folder.path()).filesWritable);
    }

private:
    QTemporaryDir home_;
};

QTEST_MAIN(PlatformTest)
#include "PlatformTest.moc"
