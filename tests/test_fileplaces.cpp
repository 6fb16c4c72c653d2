// Where the settings file, the error log and the style library are: beside the program when
// its folder takes writes, else in the user's XDG folders; and a place that takes nothing is
// told once.
#include "app/OwnFiles.h"
#include "app/Settings.h"
#include "app/Startup.h"
#include "core/Cp932.h"
#include "core/Document.h"
#include "files/ErrorLog.h"
#include "platform/BoundedRead.h"
#include "platform/FilePlaces.h"
#include "tests/support/AppFixture.h"
#include "tests/support/AsUser.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QtTest>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Beginnings of messages only: the path follows on the next line and the reason after it.
const QString SettingsUnwritable = QStringLiteral("設定ファイルを保存できませんでした．\r\n");
const QString LogUnwritable = QStringLiteral("エラーログを書き込めませんでした．\r\n");

// Makes missing parent folders first. It returns void because QVERIFY and QCOMPARE leave the
// function with a plain return. A failure in here marks the test as failed, but the caller carries
// on.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A file that is absent or cannot be opened reads as empty, so a later check for some expected
// text fails instead of needing a check of its own.
QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A program folder below a plain file: nothing can ever be made there, for root neither.
QString FolderBelowAFile(const AppFixture& app, const QString& name)
{
    // With the name "usr" a plain file usr is made and the path usr/lib/kovrina below it is
    // returned. Making a folder there fails because a part of the path is no folder, which no
    // permission changes.
    WriteBytes(app.UserPath(name), "not a folder");
    return app.UserPath(name) + QStringLiteral("/lib/kovrina");
}

}  // namespace

// Cases move the program by changing Platform.Folder and the user's folders through environment
// variables. Both have to be in place before the first call that looks for a file.
class TestFilePlaces : public QObject {
    Q_OBJECT
private slots:
    void places_data()
    {
        // The expected paths contain <program> and <home> because the real folders exist only once
        // the fixture has been built in places().
        QTest::addColumn<QString>("folder");      // "writable", "read-only", "below a file", "/proc"
        QTest::addColumn<QString>("xdg");         // "set", "unset", "relative"
        QTest::addColumn<QString>("settings");    // expected, with <program> and <home> put in
        QTest::addColumn<QString>("log");

        QTest::newRow("writable folder keeps both beside the program")
            << "writable" << "set" << "<program>/Kovrina.ini" << "<program>/Error";
        QTest::newRow("writable folder, XDG unset: still beside the program")
            << "writable" << "unset" << "<program>/Kovrina.ini" << "<program>/Error";
        QTest::newRow("read-only folder uses the XDG folders")
            << "read-only" << "set" << "<home>/config/kovrina/Kovrina.ini" << "<home>/state/kovrina/Error";
        QTest::newRow("a file where the folder should be uses the XDG folders")
            << "below a file" << "set" << "<home>/config/kovrina/Kovrina.ini" << "<home>/state/kovrina/Error";
        QTest::newRow("a folder nobody can write uses the XDG folders")
            << "/proc" << "set" << "<home>/config/kovrina/Kovrina.ini" << "<home>/state/kovrina/Error";
        QTest::newRow("XDG unset: the defaults under the home folder")
            << "below a file" << "unset" << "<home>/.config/kovrina/Kovrina.ini" << "<home>/.local/state/kovrina/Error";
        // The XDG rules ask for absolute paths, so the relative value is passed over and the
        // default below HOME is used, as if it were unset.
        QTest::newRow("a relative XDG value counts as unset")
            << "/proc" << "relative" << "<home>/.config/kovrina/Kovrina.ini" << "<home>/.local/state/kovrina/Error";
    }
    void places()
    {
        QFETCH(QString, folder);
        QFETCH(QString, xdg);
        QFETCH(QString, settings);
        QFETCH(QString, log);

        // In the child started below this condition is false, as it no longer runs as root, so the
        // row goes on to the checks there and does not start itself again.
        if (folder == QStringLiteral("read-only") && RunningAsRoot()) {
            // Root writes into a read-only folder: the row runs as the user nobody, in a copy of
            // this program that user can start.
            const QString copy = ReachableCopy(QCoreApplication::applicationDirPath(), {QFileInfo(QCoreApplication::applicationFilePath()).fileName()});
            QVERIFY(!copy.isEmpty());
            QProcess child;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), NobodysRuntimeFolder());
            child.setProcessEnvironment(environment);
            child.setWorkingDirectory(copy);
            // This runs in the child between fork and exec. If the change of user fails the child
            // must not go on as root, so it leaves with 3, and by _exit, which skips the exit
            // handlers inherited from the parent.
            child.setChildProcessModifier([] {
                if (!BecomeNobody())
                    _exit(3);
            });
            // Qt Test takes "function:row" as an argument, so the child runs this one row and no
            // other.
            const QString row = QStringLiteral("places:%1").arg(QString::fromUtf8(QTest::currentDataTag()));
            child.start(QDir(copy).filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName()), {row});
            QVERIFY(child.waitForFinished(60000));
            const QString output = QString::fromUtf8(child.readAllStandardOutput() + child.readAllStandardError());
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
            // Besides the exit code the PASS line of this very row is looked for, which shows that
            // the row was run and not merely that nothing failed.
            QVERIFY2(output.contains(QStringLiteral("PASS   : TestFilePlaces::places(%1)").arg(QString::fromUtf8(QTest::currentDataTag()))),
                     qPrintable(output));
            return;
        }
        AppFixture app;
        if (folder == QStringLiteral("read-only")) {
            const QString ro = app.UserPath("ro");
            QVERIFY(QDir().mkpath(ro));
            // Reading and entering remain allowed, writing does not, so the folder is found but
            // takes no new files.
            QVERIFY(QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            app.Platform.Folder = ro;
        } else if (folder == QStringLiteral("below a file")) {
            app.Platform.Folder = FolderBelowAFile(app, "usr");
        } else if (folder == QStringLiteral("/proc")) {
            app.Platform.Folder = QStringLiteral("/proc");
        }
        // With XDG set, the folders config and state lie directly below the fixture's user folder.
        // Otherwise a separate home is used, so the defaults .config and .local/state cannot be
        // mistaken for them.
        const QString home = xdg == QStringLiteral("set") ? app.UserHome.path() : app.UserPath("home");
        if (xdg != QStringLiteral("set")) {
            qputenv("HOME", QFile::encodeName(home));
            for (const char* variable : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME"}) {
                if (xdg == QStringLiteral("relative"))
                    qputenv(variable, "relative/place");
                else
                    qunsetenv(variable);
            }
        }
        // The path is taken by value because replace() changes the string it is called on.
        const auto expand = [&](QString path) {
            return path.replace(QStringLiteral("<program>"), app.Platform.Folder).replace(QStringLiteral("<home>"), home);
        };
        // The places are asked for before anything is written, so the answer cannot depend on
        // files left by the writes below.
        QCOMPARE(SettingsFileLocation(), expand(settings));
        QCOMPARE(ErrorLogLocation(), expand(log));

        // Both are really written there, their folders made as needed, and nothing is told.
        App().Offset.X = 345;
        // In these tests 256 writes the settings and 255 reads them. The offset 345 set before is
        // what is looked for in the file.
        TransferSettings(256);
        QVERIFY(WriteErrorLog(5));
        QVERIFY(ReadBytes(expand(settings)).contains("Locate_X=345\r\n"));
        QVERIFY(DecodeCp932(ReadBytes(expand(log))).contains(QStringLiteral("エラー番号：5\r\n")));
        // Falling back to the user's folders is ordinary behaviour and must not bring up a
        // message.
        QCOMPARE(app.Platform.Messages.size(), 0);
        if (folder == QStringLiteral("read-only"))
            QFile::setPermissions(app.Platform.Folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // Two windows open, the printer calibrated in one of them: whichever ended last wrote the
    // calibration it had read at its start over the new one. A window that left the
    // calibration as it found it now leaves the file's; one that calibrated writes its own.
    void calibrationOfAnotherInstanceStays_data()
    {
        QTest::addColumn<bool>("calibratedHere");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("not calibrated here: the other instance's values stay") << false << QByteArray("Locate_X=77\r\nLocate_Y=-8\r\n");
        QTest::newRow("calibrated here as well: the last one wins") << true << QByteArray("Locate_X=5\r\nLocate_Y=6\r\n");
    }
    // The decision at the end rests on a comparison with what was read at the start. This instance
    // read 10 and 20: if it still holds them, the 77 and -8 in the file stay, and if it holds 5
    // and 6, those are written.
    void calibrationOfAnotherInstanceStays()
    {
        QFETCH(bool, calibratedHere);
        QFETCH(QByteArray, written);
        AppFixture app;
        app.WriteFile("Kovrina.ini", "[Printer]\r\nLocate_X=10\r\nLocate_Y=20\r\n");
        TransferSettings(255);
        QCOMPARE(App().Offset.X, 10);
        // The other instance calibrates and ends.
        app.WriteFile("Kovrina.ini", "[Printer]\r\nLocate_X=77\r\nLocate_Y=-8\r\n");
        if (calibratedHere)
            App().Offset = PrintOffset{5, 6};
        TransferSettings(256);
        // The section line and both keys are compared as one piece, so the values must stand
        // together in that section and not just somewhere in the file.
        QVERIFY2(ReadBytes(app.PathOf("Kovrina.ini")).contains("[Printer]\r\n" + written), ReadBytes(app.PathOf("Kovrina.ini")).constData());

        // Alone, the file keeps what this instance read and wrote, missing keys added as before.
        app.WriteFile("Kovrina.ini", "[Init]\r\nMain_Left=0\r\n");
        // The file has no printer section now, so the offsets read as 0, whatever this instance
        // held before. The exit write then adds the section with both keys at the end.
        TransferSettings(255);
        TransferSettings(256);
        QVERIFY(ReadBytes(app.PathOf("Kovrina.ini")).endsWith("[Printer]\r\nLocate_X=0\r\nLocate_Y=0\r\n"));
    }

    // The other instance calibrated and ended at the moment this one ended: the values this
    // one did not change were read before the settings lock, and the other's, written in
    // between, were lost.
    void calibrationWrittenWhileThisInstanceEndsStays()
    {
        AppFixture app;
        app.WriteFile("Kovrina.ini", "[Printer]\r\nLocate_X=10\r\nLocate_Y=20\r\n");
        TransferSettings(255);
        // The other instance holds the settings folder's lock while it writes.
        const int folder = ::open(QFile::encodeName(app.Platform.Folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(folder >= 0);
        QCOMPARE(::flock(folder, LOCK_EX), 0);
        // The child is the instance that is ending and has 10 and 20 in memory from the read
        // above. The parent plays the other instance and holds the lock across the fork.
        const pid_t child = fork();
        if (child == 0) {
            ::close(folder);
            // Blocks until the parent unlocks. The lock belongs to the open folder that both
            // processes share after the fork, so closing the child's copy does not release it; the
            // parent's LOCK_UN does.
            TransferSettings(256);
            // Leaves without running the exit handlers or flushing the buffered output that was
            // copied from the parent.
            _exit(0);
        }
        QThread::msleep(300);   // this instance has begun its exit write and waits for the lock
        // Written while the lock is still held, so the child can see these values only if it reads
        // the file after it has got the lock.
        app.WriteFile("Kovrina.ini", "[Printer]\r\nLocate_X=77\r\nLocate_Y=-8\r\n");
        ::flock(folder, LOCK_UN);
        ::close(folder);
        int status = -1;
        QCOMPARE(waitpid(child, &status, 0), child);
        // A child that crashed or ended with another code fails here, before its file is looked
        // at.
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        const QByteArray written = ReadBytes(app.PathOf("Kovrina.ini"));
        // The child did not change its offsets, so the values written by the parent have to be the
        // ones left.
        QVERIFY2(written.contains("[Printer]\r\nLocate_X=77\r\nLocate_Y=-8\r\n"), written.constData());
    }

    void calibrationSurvivesARestartOfASystemWideInstall()
    {
        AppFixture app;
        app.Platform.Folder = FolderBelowAFile(app, "usr");
        // StartUp needs a style library and none can lie beside a program in a folder that cannot
        // exist, so one is put into the user's data folder.
        WriteBytes(app.UserPath("data/kovrina/Kovrina.sty"), AppFixture::SmallLibrary());
        QVERIFY(StartUp(QString()));
        App().Offset.X = -120;
        App().Offset.Y = 45;
        // Leaving the program writes the settings, here into the user's configuration folder,
        // since the program folder takes nothing.
        QVERIFY(ConfirmExit());
        QVERIFY(ReadBytes(app.UserPath("config/kovrina/Kovrina.ini")).contains("[Printer]\r\nLocate_X=-120\r\nLocate_Y=45\r\n"));

        DestroyMainWindow();
        // Clears what the first run holds in memory, so the offsets compared after the second
        // StartUp can come from the file alone.
        ResetProgramState();
        QVERIFY(StartUp(QString()));
        QCOMPARE(App().Offset.X, -120);
        QCOMPARE(App().Offset.Y, 45);
        QCOMPARE(app.Platform.Messages.size(), 0);
    }

    void unwritableEverywhereIsToldOnceAndTheProgramGoesOn()
    {
        AppFixture app;
        app.Platform.Folder = FolderBelowAFile(app, "usr");
        WriteBytes(app.UserPath("data/kovrina/Kovrina.sty"), AppFixture::SmallLibrary());
        const QString blocked = FolderBelowAFile(app, "blocked");
        // Both the settings and the log lose their second place as well. The data folder is left
        // alone, so the style library is still found and the program starts.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(blocked));
        qputenv("XDG_STATE_HOME", QFile::encodeName(blocked));
        QVERIFY(StartUp(QString()));

        // The first failed write of the settings is told here. Leaving is still allowed, as
        // ConfirmExit returns true.
        QVERIFY(ConfirmExit());
        // Fails in the same way once more and must stay silent. The two log entries after it
        // likewise give one message between them, which makes two in all.
        TransferSettings(256);
        LogUnhandledError(3);
        LogUnhandledError(4);
        QCOMPARE(app.Platform.Messages.size(), 2);
        const MessageCall& settings = app.Platform.Messages[0];
        QVERIFY(settings.Text.startsWith(SettingsUnwritable + blocked + QStringLiteral("/kovrina/Kovrina.ini\r\n")));
        // The 22 are the characters of "/kovrina/Kovrina.ini" and the line break behind it: 9 + 11
        // + 2. Anything longer has a reason after the path, whose wording is left to the system.
        QVERIFY(settings.Text.size() > SettingsUnwritable.size() + blocked.size() + 22);   // a reason follows
        QCOMPARE(settings.Buttons, MsgButtons::Ok);
        QCOMPARE(settings.Icon, MsgIcon::Exclamation);
        QCOMPARE(settings.Title, QStringLiteral("Kovrina"));
        QVERIFY(app.Platform.Messages[1].Text.startsWith(LogUnwritable + blocked + QStringLiteral("/kovrina/Error\r\n")));
        // An error that cannot even be logged does not end the program.
        QCOMPARE(app.Platform.EndProgramCalls, 0);
    }

    void settingsFileThatCannotBeReplacedIsTold()
    {
        AppFixture app;
        // A folder of the settings file's name: the folder takes writes, the file cannot be.
        QVERIFY(QDir().mkpath(app.PathOf("Kovrina.ini")));
        TransferSettings(256);
        QCOMPARE(app.Platform.Messages.size(), 1);
        // The path named is the one beside the program: the folder takes writes, so the user's
        // folder is not tried instead.
        QCOMPARE(app.Platform.Messages[0].Text,
                 SettingsUnwritable + app.PathOf("Kovrina.ini") + QStringLiteral("\r\nファイルではなくフォルダです．"));
    }

    void styleLibrary_data()
    {
        QTest::addColumn<QString>("user");        // what $XDG_DATA_HOME/kovrina/Kovrina.sty is
        QTest::addColumn<QByteArray>("userBytes");
        QTest::addColumn<bool>("program");      // a library beside the program
        QTest::addColumn<QString>("firstStyle");  // empty: the program ends
        QTest::addColumn<QStringList>("messages");

        // The least these rows need: the header line and one style, whose name shows which library
        // was used.
        const QByteArray mine = "KOVRINA STYLE FILE\r\nSTYLENAME = Mine\r\n";
        const QString notFound = QStringLiteral("スタイル設定ファイル (<program>/Kovrina.sty) が見つかりません．\r\n終了します．");
        // The %1 is filled by each row with its reason, while <user> and <program> wait for the
        // fixture's folders and are replaced in styleLibrary().
        const QString userFailed =
            QStringLiteral("あなたのスタイル設定ファイル (<user>/Kovrina.sty) を読み込めませんでした．\r\n%1\r\nインストールされているスタイル設定ファイルを使います．");
        const QString noHeader = QStringLiteral("スタイル定義ファイルではありません（最初の行が「KOVRINA STYLE FILE」ではありません）．");
        QTest::newRow("the user's library comes first") << "file" << mine << true << "Mine" << QStringList();
        QTest::newRow("beside the program when the user has none") << "none" << QByteArray() << true << "One" << QStringList();
        QTest::newRow("neither: the message names the place beside the program")
            << "none" << QByteArray() << false << "" << QStringList{notFound};
        // A copy is changed, since the constant is used by other rows too.
        QTest::newRow("the user's library with LF line ends is read") << "file" << QByteArray(mine).replace("\r\n", "\n") << true << "Mine"
                                                                      << QStringList();
        QTest::newRow("a broken library of the user's is named, then the installed one used")
            << "file" << QByteArray("STYLENAME = Mine\r\n") << true << "One" << QStringList{userFailed.arg(noHeader)};
        QTest::newRow("the user's library a link to a text file") << "link to text" << QByteArray("just text\n") << true << "One"
                                                                  << QStringList{userFailed.arg(noHeader)};
        // Opening a FIFO for reading waits until someone writes to it, so it has to be recognised
        // before it is opened, or the start would hang.
        QTest::newRow("the user's library a FIFO") << "fifo" << QByteArray() << true << "One"
                                                   << QStringList{userFailed.arg(QStringLiteral("通常のファイルではありません．"))};
        QTest::newRow("the user's library a dangling link") << "dangling link" << QByteArray() << true << "One"
                                                            << QStringList{userFailed.arg(QStringLiteral("リンク先のファイルがありません．"))};
        QTest::newRow("the user's library a loop of links") << "link loop" << QByteArray() << true << "One"
                                                            << QStringList{userFailed.arg(QStringLiteral("ファイルを開けませんでした．（シンボリックリンクが多すぎるか，循環しています）"))};
        // The order matters: first the user's library is reported, then the missing installed one,
        // and after that the program ends.
        QTest::newRow("the user's and the installed library both broken")
            << "file" << QByteArray("STYLENAME = Mine\r\n") << false << "" << QStringList{userFailed.arg(noHeader), notFound};
    }
    void styleLibrary()
    {
        QFETCH(QString, user);
        QFETCH(QByteArray, userBytes);
        QFETCH(bool, program);
        QFETCH(QString, firstStyle);
        QFETCH(QStringList, messages);

        AppFixture app;
        const QString own = app.UserPath("data/kovrina/Kovrina.sty");
        QVERIFY(QDir().mkpath(app.UserPath("data/kovrina")));
        const QByteArray native = QFile::encodeName(own);
        // The word "none" matches no branch, so the folder exists but has no library in it.
        if (user == u"file") {
            WriteBytes(own, userBytes);
        } else if (user == u"link to text") {
            WriteBytes(app.UserPath("notes.txt"), userBytes);
            QVERIFY(QFile::link(app.UserPath("notes.txt"), own));
        } else if (user == u"fifo") {
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        } else if (user == u"dangling link") {
            // A relative target is looked up from the folder of the link. No gone.sty is made
            // there, so this link dangles, and the next branch makes a link that points to itself.
            QCOMPARE(::symlink("gone.sty", native.constData()), 0);
        } else if (user == u"link loop") {
            QCOMPARE(::symlink("Kovrina.sty", native.constData()), 0);
        }
        if (program)
            app.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
        const bool started = StartUp(QString());
        QCOMPARE(started, !firstStyle.isEmpty());
        if (started)
            QCOMPARE(App().Styles.Slots[1].Name, firstStyle);
        QStringList shown;
        for (const MessageCall& m : app.Platform.Messages)
            shown << m.Text;
        for (QString& m : messages)
            m.replace(QStringLiteral("<program>"), app.Platform.Folder).replace(QStringLiteral("<user>"), app.UserPath("data/kovrina"));
        QCOMPARE(shown, messages);
        // A start without a library returns false and asks once for the program's end. The
        // scripted platform only counts this, so the test goes on.
        QCOMPARE(app.Platform.EndProgramCalls, started ? 0 : 1);
    }

    // The per-user folders the program makes (for the settings, the error log, the journal
    // of an unsaved label) are its owner's alone; a folder already there keeps its mode.
    void ownFoldersAreMadeForTheOwnerOnly()
    {
        QTemporaryDir dir;
        // Under this mask new folders would normally be readable for group and others, so the
        // strict mode found below must come from the program. The mask holds for the whole process
        // and is put back afterwards.
        const mode_t before = ::umask(022);
        const QString top = dir.filePath(QStringLiteral("state"));
        const QString folder = top + QStringLiteral("/deep/kovrina");
        // With true as second argument the missing folders are made, all three levels of them
        // here.
        QVERIFY(FolderTakesWrites(folder, true));
        ::umask(before);
        const QFile::Permissions own = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        // Each level is checked, because the parents made on the way must be as closed as the last
        // folder. The User bits are masked out since Qt reports the current user's own rights in
        // them, next to the owner's.
        for (const QString& made : {top, top + QStringLiteral("/deep"), folder})
            QCOMPARE(QFileInfo(made).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), own);
        const QFile::Permissions open = QFileInfo(dir.path()).permissions();
        // For a folder that is already there the call succeeds and changes nothing, so a mode
        // chosen by the user stays.
        QVERIFY(MakeOwnFolder(dir.path()));
        QCOMPARE(QFileInfo(dir.path()).permissions(), open);
        WriteBytes(dir.filePath(QStringLiteral("plain")), "a file");
        QVERIFY(!MakeOwnFolder(dir.filePath(QStringLiteral("plain/x"))));
    }

    void anyDataFileIsLookedForTheSameWay()
    {
        AppFixture app;
        // With no file of the user's, the answer is the place beside the program. That path is
        // returned without this test having put a file there, so a caller cannot take it as proof
        // that one exists.
        QCOMPARE(LocateDataFile("Kovrina.sht"), app.PathOf("Kovrina.sht"));
        WriteBytes(app.UserPath("data/kovrina/Kovrina.sht"), "sheets");
        QCOMPARE(LocateDataFile("Kovrina.sht"), app.UserPath("data/kovrina/Kovrina.sht"));
    }

    // A link of the user's that leads nowhere is the user's file all the same, so that its
    // reader names it, where passing over it would hide why the user's sheets are not used.
    void aBrokenLinkOfTheUsersIsTheirFile_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::newRow("dangling") << QByteArray("gone.sht");
        QTest::newRow("a loop") << QByteArray("Kovrina.sht");
    }
    void aBrokenLinkOfTheUsersIsTheirFile()
    {
        QFETCH(QByteArray, target);
        AppFixture app;
        // A good file beside the program is what makes this case tell: if the broken link were
        // passed over, this one would be returned without a word.
        app.WriteFile("Kovrina.sht", "KOVRINA SHEET FILE\r\n");
        QVERIFY(QDir().mkpath(app.UserPath("data/kovrina")));
        const QString own = app.UserPath("data/kovrina/Kovrina.sht");
        QCOMPARE(::symlink(target.constData(), QFile::encodeName(own).constData()), 0);
        // QFileInfo::exists() follows links and is false for both of these, so the lookup has to
        // notice the link itself.
        QCOMPARE(LocateDataFile("Kovrina.sht"), own);
        // Finding the file and reading it are separate steps. The link is returned by the first
        // and turned down here by the second, where a reason can be reported.
        QVERIFY(!CheckReadableFile(own, 1024).Ok());
    }
};

// The main() made here also reads the "places:" argument with which the read-only row starts a
// copy of this program.
QTEST_MAIN(TestFilePlaces)
#include "test_fileplaces.moc"
