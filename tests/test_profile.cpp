// The settings file reader and writer over code page 932 bytes.
#include "core/Cp932.h"
#include "platform/Profile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Starts work in a child process. As root the child may first become the user nobody, so
// that permission bits count as they do for a user.
pid_t Spawn(const std::function<bool()>& work, bool asUser = false)
{
    // The child works on a copy of the test's memory, so it reports back through its exit status
    // and the files it writes. A failed fork returns -1, which Wait passes on as a failure.
    const pid_t pid = fork();
    if (pid == 0) {
        // The group goes first: once setuid has given up root, setgid would be refused. Status 3
        // tells a failed change of user from work that returned false, which is 1. A test not run
        // as root keeps its own user.
        if (asUser && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
        // _exit runs no exit handlers and flushes no stdio buffers copied from the parent, and the
        // child does not return into the test code, where the end of the test object would remove
        // the shared folder.
        _exit(work() ? 0 : 1);
    }
    return pid;
}

// The child's exit status: 0 when its work returned true.
int Wait(pid_t pid)
{
    int status = 0;
    // A pid of -1 from a failed fork must not reach waitpid, which would take it as "any child".
    if (pid <= 0 || waitpid(pid, &status, 0) != pid)
        return -1;
    // A child ended by a signal has no exit status and counts as -1, so a crash cannot pass for
    // success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The inode number tells a file rewritten in place from a new one moved to the same name; 0 means
// that stat failed.
ino_t InodeOf(const QString& path)
{
    struct stat info {};
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

}  // namespace

// The tests share one temporary folder for the life of the object, so a file left by one is still
// there for the next. Write truncates its file, and tests that need a missing file remove it or
// use another name.
class TestProfile : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString Write(const QByteArray& bytes)
    {
        const QString path = dir.filePath(QStringLiteral("Kovrina.ini"));
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        return path;
    }
    // Opened without the Text flag, so CR LF and LF stay distinct in the comparisons.
    static QByteArray Read(const QString& path)
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

private slots:
    void readInt_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("defaultValue");
        QTest::addColumn<int>("expected");
        const QByteArray f = "[Init]\r\nMain_Left=1965\r\nMain_Top=-1200\r\nHalf=1965.5\r\nWord=abc\r\n"
                             "Spaced =  42 \r\n[Printer]\r\nLocate_X=-300\r\n";
        QTest::newRow("plain number") << f << "Init" << "Main_Left" << 0 << 1965;
        QTest::newRow("negative number") << f << "Init" << "Main_Top" << 0 << -1200;
        QTest::newRow("reading stops at the point") << f << "Init" << "Half" << 0 << 1965;
        // The default of 7 is for a missing key; this key exists, so its unreadable value gives 0.
        QTest::newRow("not a number reads 0") << f << "Init" << "Word" << 7 << 0;
        QTest::newRow("blanks around key and value") << f << "Init" << "Spaced" << 0 << 42;
        QTest::newRow("section and key in other case") << f << "printer" << "LOCATE_X" << 0 << -300;
        QTest::newRow("missing key gives the default") << f << "Init" << "Nothing" << 9 << 9;
        QTest::newRow("missing section gives the default") << f << "Other" << "Main_Left" << 9 << 9;
        // Main_Left stands in [Init] with 1965, so a search that ran past the section's bounds
        // would give 1965 here, not 0.
        QTest::newRow("key of another section is not found") << f << "Printer" << "Main_Left" << 0 << 0;
        QTest::newRow("LF line ends") << QByteArray("[Init]\nMain_Left=15\n") << "Init" << "Main_Left" << 0 << 15;
        QTest::newRow("comment line is no key") << QByteArray("[Init]\r\n;Main_Left=15\r\n") << "Init" << "Main_Left" << 3 << 3;
        // 99999999999 does not fit an int: the result is the largest one, 2147483647, and not a
        // wrapped value.
        QTest::newRow("beyond 32 bits holds at the end")
            << QByteArray("[Init]\r\nMain_Left=99999999999\r\n") << "Init" << "Main_Left" << 0 << 2147483647;
        // The length is given because the bytes hold a zero, at which an array made from the bare
        // literal would end. The line "=5" has an empty key and must not answer for Main_Left.
        QTest::newRow("garbage bytes") << QByteArray("\xFF\xFE\x00[Init\r\n=\r\n[Init]\r\n=5\r\nMain_Left\r\n", 33)
                                       << "Init" << "Main_Left" << 4 << 4;
    }
    void readInt()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(int, defaultValue);
        QFETCH(int, expected);
        QCOMPARE(GetPrivateProfileIntA(section, key, defaultValue, Write(file)), expected);
    }

    void missingFileGivesDefault()
    {
        QCOMPARE(GetPrivateProfileIntA("Init", "Main_Left", 0, dir.filePath("none.ini")), 0);
        // A second default shows that the 0 above is the caller's value and not a fixed answer.
        QCOMPARE(GetPrivateProfileIntA("Init", "Main_Left", 5, dir.filePath("none.ini")), 5);
    }

    void write_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");
        // Japanese text in code page 932 bytes, to show that a line the writer does not change
        // comes through byte for byte.
        const QByteArray sjisComment = ToCp932(QStringLiteral("; 設定ファイル"));
        QTest::newRow("value replaced in place, all else kept")
            << QByteArray("; mine\r\n[Init]\r\nVersion=4.0\r\nForeign=x\r\n\r\n[Printer]\r\nLocate_X=1\r\n")
            << "Init" << "Version" << "5.0"
            << QByteArray("; mine\r\n[Init]\r\nVersion=5.0\r\nForeign=x\r\n\r\n[Printer]\r\nLocate_X=1\r\n");
        // The line is kept up to and including its equals sign; the blank after the sign goes with
        // the old value, so "main_left = 3" becomes "main_left =1965".
        QTest::newRow("key found in other case keeps its spelling")
            << QByteArray("[init]\r\nmain_left = 3\r\n") << "Init" << "Main_Left" << "1965"
            << QByteArray("[init]\r\nmain_left =1965\r\n");
        // The new line goes before the blank line that parts the sections, not after it.
        QTest::newRow("missing key appended at the end of its section")
            << QByteArray("[Init]\r\nVersion=5.0\r\n\r\n[Printer]\r\nLocate_X=1\r\n") << "Init" << "Main_Top" << "-1200"
            << QByteArray("[Init]\r\nVersion=5.0\r\nMain_Top=-1200\r\n\r\n[Printer]\r\nLocate_X=1\r\n");
        // The last line here has no line end, so one must be added before the new section header,
        // or the header would run on after "5.0".
        QTest::newRow("missing section appended at the end of the file")
            << sjisComment + "\r\n[Init]\r\nVersion=5.0" << "Printer" << "Locate_Y" << "80"
            << sjisComment + "\r\n[Init]\r\nVersion=5.0\r\n[Printer]\r\nLocate_Y=80\r\n";
        QTest::newRow("new file") << QByteArray() << "Init" << "Version" << "5.0" << QByteArray("[Init]\r\nVersion=5.0\r\n");
        QTest::newRow("LF-only file keeps its LF lines")
            << QByteArray("[Init]\nVersion=4.0\nMain_Left=1\n") << "Init" << "Version" << "5.0"
            << QByteArray("[Init]\nVersion=5.0\nMain_Left=1\n");
        QTest::newRow("Shift-JIS value written as CP932")
            << QByteArray("[Init]\r\n") << "Init" << "Name" << QStringLiteral("ラベル")
            << QByteArray("[Init]\r\nName=") + ToCp932(QStringLiteral("ラベル")) + "\r\n";
    }
    void write()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        const QString path = Write(before);
        // Write has just created an empty file; the "new file" row needs none at all.
        if (before.isEmpty())
            QFile::remove(path);
        QVERIFY(WritePrivateProfileStringA(section, key, value, path));
        QCOMPARE(Read(path), after);
    }

    void writeThenReadRoundTrips()
    {
        const QString path = dir.filePath(QStringLiteral("round.ini"));
        QFile::remove(path);
        QVERIFY(WritePrivateProfileStringA("Printer", "Locate_X", "-150", path));
        QVERIFY(WritePrivateProfileStringA("Printer", "Locate_Y", "80", path));
        // The second write of Locate_X replaces the first: the file compared below has one such
        // line, still ahead of Locate_Y.
        QVERIFY(WritePrivateProfileStringA("Printer", "Locate_X", "-151", path));
        QCOMPARE(GetPrivateProfileIntA("Printer", "Locate_X", 0, path), -151);
        QCOMPARE(GetPrivateProfileIntA("Printer", "Locate_Y", 0, path), 80);
        QCOMPARE(Read(path), QByteArray("[Printer]\r\nLocate_X=-151\r\nLocate_Y=80\r\n"));
    }

    void unwritableFileReportsFalse()
    {
        // A folder where the file should be: nothing can be written there, even as root.
        const QString path = dir.filePath(QStringLiteral("folder.ini"));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("folder.ini")));
        QVERIFY(!WritePrivateProfileStringA("Init", "Version", "5.0", path));
    }

    // A full disk, made by a file size limit: the write fails and the old file stays whole,
    // instead of a cut copy taking its place.
    void fullDiskKeepsTheOldFile()
    {
        // The 200 filler bytes make the file 244 bytes long, and as 5.0 is as long as 4.0 the new
        // text is too, well over the limit of 64 set below.
        const QByteArray old = "; mine\r\n[Init]\r\nVersion=4.0\r\n[Other]\r\nKey=" + QByteArray(200, 'v') + "\r\n";
        const QString path = Write(old);
        const QStringList files = QDir(dir.path()).entryList(QDir::Files);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        // By default SIGXFSZ ends the process; when it is ignored, a write past the limit fails
        // with an error the writer can report.
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        // The soft limit alone is lowered, since without privileges a lowered hard limit could not
        // be raised again.
        limit.rlim_cur = 64;
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool written = WritePrivateProfileStringA("Init", "Version", "5.0", path);
        // Limit and signal are put back before the first check: a failing check leaves the
        // function at once, and the test's own log may be a file under the same limit.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        QVERIFY(!written);
        QCOMPARE(Read(path), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), files);   // no temporary file left
    }

    // A read-only program folder with a settings file the user may write: the file is
    // updated in place (before, the settings were silently not written).
    void readOnlyFolderWithAWritableFileIsUpdatedInPlace()
    {
        // A temporary folder is open to its owner alone; the child running as another user must be
        // able to pass through it to reach the file.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                                      QFile::ExeOther));
        const QString folder = dir.filePath(QStringLiteral("program"));
        QVERIFY(QDir().mkdir(folder));
        const QString path = folder + QStringLiteral("/Kovrina.ini");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("; mine\r\n[Init]\r\nMain_Left=100\r\n");
        }
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther));
        // With no write permission on the folder, no new file can be made in it or renamed over
        // the old one; writing into the existing file is the way left.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        const ino_t before = InodeOf(path);
        // The write runs in a child as an ordinary user because root passes over permission bits,
        // and the folder would not be read-only for it.
        const int status = Wait(Spawn([&] {
            return WritePrivateProfileStrings({{"Init", "Main_Left", "2500"}, {"Printer", "Locate_X", "-30"}}, path).Ok();
        }, true));
        // Write permission comes back before the checks, so that the folder can be cleared away
        // even when one of them fails.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(status, 0);
        QCOMPARE(Read(path), QByteArray("; mine\r\n[Init]\r\nMain_Left=2500\r\n[Printer]\r\nLocate_X=-30\r\n"));
        // The same inode shows that the old file was written into, not replaced.
        QCOMPARE(InodeOf(path), before);
        // Hidden files are listed too, so a leftover with a leading dot would also show.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Kovrina.ini"});
    }

    // Two instances writing at once: each write of several keys is one locked
    // read-modify-write, so no write loses a key the other wrote, and the shared keys always
    // hold one writer's values, whole. Before, a key was lost or two windows' values mixed.
    void twoWritersAtOnceNeverMixTheirKeys()
    {
        const QString path = dir.filePath(QStringLiteral("Kovrina.ini"));
        constexpr int Writes = 60;
        // The name is the first digit of each value and of each key in [Own]: writer 1 uses 10 to
        // 19 and 110 to 159, writer 2 uses 20 to 29 and 210 to 259, so their own keys do not
        // collide.
        const auto writer = [&](const QString& name) {
            return Spawn([&] {
                for (int i = 0; i < Writes; ++i) {
                    const QString value = name + QString::number(i);
                    if (!WritePrivateProfileStrings({{"Init", "Main_Left", value},
                                                     {"Own", name + QString::number(i), value},
                                                     {"Init", "Main_Top", value},
                                                     {"Printer", "Locate_X", value}},
                                                    path))
                        return false;
                }
                return true;
            });
        };
        const pid_t first = writer(QStringLiteral("1"));
        // The second child starts before the first is waited for, so that their writes can
        // overlap.
        const pid_t second = writer(QStringLiteral("2"));
        QCOMPARE(Wait(first), 0);
        QCOMPARE(Wait(second), 0);
        for (const char* name : {"1", "2"}) {
            // The values written are 10 or more, so the default of -1 can only mean a lost key.
            for (int i = 0; i < Writes; ++i)
                QVERIFY2(GetPrivateProfileIntA("Own", name + QString::number(i), -1, path) >= 0, name);
        }
        // Either writer may come last, so the value itself is not fixed (159 or 259); what counts
        // is that the three shared keys agree.
        const int left = GetPrivateProfileIntA("Init", "Main_Left", 0, path);
        QCOMPARE(GetPrivateProfileIntA("Init", "Main_Top", 0, path), left);
        QCOMPARE(GetPrivateProfileIntA("Printer", "Locate_X", 0, path), left);
    }
};

// The guiless main makes a core application, so this test needs no display.
QTEST_GUILESS_MAIN(TestProfile)
#include "test_profile.moc"
