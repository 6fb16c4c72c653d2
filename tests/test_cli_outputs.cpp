// kovrina-cli as a process under hostile conditions: a full disk, special files in place of
// its inputs, a kill in the middle of an export, a name that is not UTF-8.
#include "cli/CliCommands.h"
#include "platform/SystemReason.h"
#include "tests/support/AsUser.h"
#include "tests/support/CliRun.h"
#include "tests/support/LabelBytes.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Program = QStringLiteral(KV_BINARY_DIR "/bin/kovrina-cli");

QByteArray LabelBytes()
{
    return Version5File({"Title", "Sub", "60:00", "MD", "Artist", "a\r\nb", "", "c"},
                        {"100", "-200", "ＭＳ Ｐ明朝", "10.5", "True", "False", "0", "0",
                         "1", "3", "0", "0", "1000", "0", "", "", "", "",
                         "4", "3", "10", "20", "-1", "12", "1", "0", "{TIT}/{LB1}", ""});
}

// The tool with its files limited to sizeLimit bytes (0: no limit): a write beyond the
// limit fails with EFBIG, as one on a full disk fails with ENOSPC.
// With asUser, a tool started as root runs as the user nobody, for whom permission bits count,
// from a copy that user can reach.
CliRun RunTool(const QStringList& arguments, rlim_t sizeLimit = 0, int waitMs = 30000, bool asUser = false)
{
    CliProgram program;
    if (asUser && RunningAsRoot()) {
        const QString copy = ReachableCopy(QStringLiteral(KV_BINARY_DIR "/bin"),
                                           {"kovrina-cli", "kovrina-cli-draw.so", "kovrina-cli-lookup.so", "kovrina-cli-print.so",
                                            "kovrina-cli-tracks.so", "Kovrina.sty", "Kovrina.sht", "kovrina_en.qm"});
        program.Path = copy.isEmpty() ? QString() : QDir(copy).filePath(QStringLiteral("kovrina-cli"));
        program.Environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), NobodysRuntimeFolder());
    }
    program.InChild = [sizeLimit, asUser] {
        if (sizeLimit > 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{sizeLimit, sizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (asUser && RunningAsRoot() && !BecomeNobody())
            _exit(3);
    };
    program.WaitMs = waitMs;
    return program.Run(arguments);
}

QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

}  // namespace

class TestCliOutputs : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString Path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void init()
    {
        QVERIFY(dir_.isValid());
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
        WriteBytes(Path("disc.KVT"), LabelBytes());
    }

    // Before, the tool said nothing, exited 0 and left a cut PDF or an empty SVG where a good
    // file had been.
    void renderOnAFullDiskFailsAndKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("PDF") << "out.pdf";
        QTest::newRow("SVG") << "out.svg";
        QTest::newRow("PNG") << "out.png";
    }
    void renderOnAFullDiskFailsAndKeepsTheOldFile()
    {
        QFETCH(QString, name);
        const QByteArray old = "the good file that was there";
        WriteBytes(Path(name), old);
        const CliRun run = RunTool({"render", Path("disc.KVT"), "--dpi", "300", "-o", Path(name)}, 1024);
        QCOMPARE(run.Status, 1);
        QCOMPARE(run.ErrText(), QStringLiteral("kovrina-cli: ") + Path(name) + QStringLiteral(": ") +
                              WithSystemReason(QStringLiteral("書き込みに失敗しました．"), EFBIG) + QLatin1Char('\n'));
        QCOMPARE(ReadBytes(Path(name)), old);
        QCOMPARE(FilesIn(dir_.path()), (QStringList{"disc.KVT", name}));
        // With room the same command writes the whole file.
        QCOMPARE(RunTool({"render", Path("disc.KVT"), "--dpi", "300", "-o", Path(name)}).Status, 0);
        QVERIFY(ReadBytes(Path(name)) != old);
    }

    // Inputs that are not regular files are refused at once, by every command that reads.
    void specialInputsAreRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("special");
        QTest::addColumn<QStringList>("arguments");
        for (const QString special : {"FIFO", "/dev/zero", "/dev/urandom"}) {
            const QString name = special == QLatin1String("FIFO") ? QStringLiteral("in") : special.mid(5);
            QTest::addRow("dump of %s", qPrintable(special)) << special << QStringList{"dump", name + ".KVT"};
            QTest::addRow("convert of %s", qPrintable(special)) << special << QStringList{"convert", name + ".KVS", "-o", "o.KVT"};
            QTest::addRow("styles of %s", qPrintable(special)) << special << QStringList{"styles", name + ".sty"};
            QTest::addRow("render with a library of %s", qPrintable(special))
                << special << QStringList{"render", "disc.KVT", "--library", name + ".sty", "-o", "o.png"};
        }
    }
    void specialInputsAreRefusedAtOnce()
    {
        QFETCH(QString, special);
        QFETCH(QStringList, arguments);
        const qsizetype input = arguments.size() > 2 && arguments[2] == QLatin1String("--library") ? 3 : 1;
        const QString path = Path(arguments[input]);
        if (special == QLatin1String("FIFO"))
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        else
            QVERIFY(QFile::link(special, path));
        for (QString& a : arguments) {
            if (a.contains(QLatin1Char('.')))
                a = Path(a);
        }
        const CliRun run = RunTool(arguments, 0, 20000);
        QCOMPARE(run.Status, 1);
        QCOMPARE(run.ErrText(), QStringLiteral("kovrina-cli: ") + path + QStringLiteral(": 通常のファイルではありません．\n"));
        QVERIFY(!QFile::exists(Path("o.KVT")) && !QFile::exists(Path("o.png")));
    }

    // A render killed at any moment leaves no temporary file behind: the output is written
    // to a file without a name, which the system drops with the process.
    void killedRendersLeaveNoFileBehind()
    {
        QRandomGenerator random(13);
        for (int round = 0; round < 12; ++round) {
            QProcess process;
            process.start(Program, {"render", Path("disc.KVT"), "--dpi", "600", "-o", Path("out.png")});
            QVERIFY(process.waitForStarted());
            QTest::qWait(static_cast<int>(random.bounded(50, 2900)));   // the render takes about 2.7 s
            // A render that already ended has no id: kill(0) would kill this test's whole
            // process group (ctest and the shell that started it). It ended whole then.
            if (const qint64 pid = process.processId(); pid > 0) {
                ::kill(static_cast<pid_t>(pid), SIGKILL);
                QVERIFY(process.waitForFinished());
            }
            const QStringList files = FilesIn(dir_.path());
            QVERIFY2(files == QStringList{"disc.KVT"} || files == (QStringList{"disc.KVT", "out.png"}), qPrintable(files.join(' ')));
            // What is there is whole.
            if (files.size() == 2) {
                // A 600 dpi page is beyond the reader's default allocation limit of 128 MB.
                QImageReader::setAllocationLimit(0);
                QCOMPARE(QImageReader(Path("out.png")).read().width(), 4961);
            }
        }
    }

    // Messages name the real reason, in Japanese: a folder that cannot be searched is not a
    // missing file, a name too long is not a missing folder.
    void messagesSayWhyInJapanese_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("reason");
        const QString tooLong = QString(300, u'x') + QLatin1Char('/') + QString(300, u'y');
        QTest::newRow("a label in a folder that cannot be searched")
            << QStringList{"dump", "locked/a.KVT"} << "locked/a.KVT" << "ファイルを開けませんでした．（アクセスが許可されていません）";
        QTest::newRow("an output in a read-only folder")
            << QStringList{"render", "disc.KVT", "-o", "readonly/out.png"} << "readonly/out.png"
            << "ファイルを作れませんでした．（アクセスが許可されていません）";
        QTest::newRow("a label name too long") << QStringList{"dump", tooLong + ".KVT"} << tooLong + ".KVT"
                                               << "ファイルを開けませんでした．（パスまたはファイル名が長すぎます）";
        QTest::newRow("an output name too long")
            << QStringList{"render", "disc.KVT", "-o", tooLong + ".png"} << tooLong + ".png"
            << "ファイルを作れませんでした．（パスまたはファイル名が長すぎます）";
    }
    void messagesSayWhyInJapanese()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, named);
        QFETCH(QString, reason);
        const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(dir_.path(), open));
        QVERIFY(QFile::setPermissions(Path("disc.KVT"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
        QVERIFY(QDir(dir_.path()).mkdir("locked"));
        WriteBytes(Path("locked/a.KVT"), LabelBytes());
        QVERIFY(QFile::setPermissions(Path("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(QDir(dir_.path()).mkdir("readonly"));
        QVERIFY(QFile::setPermissions(Path("readonly"), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        for (QString& a : arguments) {
            if (a.contains(QLatin1Char('.')))
                a = Path(a);
        }
        const CliRun run = RunTool(arguments, 0, 30000, true);
        QVERIFY(QFile::setPermissions(Path("readonly"), open));
        QCOMPARE(run.Status, 1);
        QCOMPARE(run.ErrText(), QStringLiteral("kovrina-cli: ") + Path(named) + QStringLiteral(": ") + reason + QLatin1Char('\n'));
        QCOMPARE(FilesIn(Path("readonly")), QStringList());
    }

    // An input that passes the checks of its name but cannot be opened is told as its reader
    // tells it, with the file named again in the reason.
    void inputsThatCannotBeOpenedAreToldAsTheReadersTellIt_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("dump of a .KVT") << QStringList{"dump", "shut.KVT"};
        QTest::newRow("dump of a .KVS") << QStringList{"dump", "shut.KVS"};
        QTest::newRow("convert of a .KVS") << QStringList{"convert", "shut.KVS", "-o", "o.KVT"};
    }
    void inputsThatCannotBeOpenedAreToldAsTheReadersTellIt()
    {
        QFETCH(QStringList, arguments);
        const QString input = Path(arguments[1]);
        QVERIFY(QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                                       QFile::ExeOther));
        WriteBytes(input, LabelBytes());
        QVERIFY(QFile::setPermissions(input, QFile::Permissions()));
        for (QString& a : arguments) {
            if (a.contains(QLatin1Char('.')))
                a = Path(a);
        }
        const CliRun run = RunTool(arguments, 0, 30000, true);
        QCOMPARE(run.Status, 1);
        QCOMPARE(run.ErrText(), QStringLiteral("kovrina-cli: ") + input + QStringLiteral(": ファイルを読み込めませんでした． ") + input +
                              QStringLiteral(" ファイルを開けませんでした．（アクセスが許可されていません）\n"));
        QVERIFY(!QFile::exists(Path("o.KVT")));
    }

    // An output that is a link gets its target written and stays a link; a device is not
    // replaced by a plain file.
    void renderWritesThroughALinkAndRefusesADevice()
    {
        QVERIFY(QDir(dir_.path()).mkdir("real"));
        WriteBytes(Path("real/out.svg"), "old");
        QVERIFY(QFile::link(QStringLiteral("real/out.svg"), Path("link.svg")));
        QCOMPARE(RunTool({"render", Path("disc.KVT"), "-o", Path("link.svg")}).Status, 0);
        QVERIFY(QFileInfo(Path("link.svg")).isSymLink());
        QVERIFY(ReadBytes(Path("real/out.svg")).contains("<svg"));
        QCOMPARE(FilesIn(Path("real")), QStringList{"out.svg"});

        QVERIFY(QFile::link(QStringLiteral("/dev/null"), Path("null.pdf")));
        const CliRun run = RunTool({"render", Path("disc.KVT"), "-o", Path("null.pdf")});
        QCOMPARE(run.Status, 1);
        QCOMPARE(run.ErrText(), QStringLiteral("kovrina-cli: ") + Path("null.pdf") + QStringLiteral(": 通常のファイルではないので，書き込みません．\n"));
        QVERIFY(QFileInfo(Path("null.pdf")).isSymLink());
    }

    // A name that is not UTF-8 (Shift-JIS bytes) is opened as the bytes given; messages show
    // such bytes, and control characters, escaped.
    void namesAreTheBytesGiven()
    {
        // "ラベル.KVT" in Shift-JIS: 83 89 83 78 83 8B.
        const QByteArray name = QByteArray("\x83\x89\x83\x78\x83\x8B.KVT");
        const QByteArray native = QFile::encodeName(dir_.path()) + '/' + name;
        {
            QFile source(Path("disc.KVT"));
            QVERIFY(source.open(QIODevice::ReadOnly));
            const QByteArray bytes = source.readAll();
            FILE* out = std::fopen(native.constData(), "wb");
            QVERIFY(out);
            QCOMPARE(std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), out), static_cast<size_t>(bytes.size()));
            std::fclose(out);
        }
        QProcess run;
        run.start(QStringLiteral("/bin/sh"),
                  {"-c", QStringLiteral("exec \"$0\" dump \"$1/$(printf '\\203\\211\\203\\170\\203\\213.KVT')\""), Program, dir_.path()});
        QVERIFY(run.waitForFinished(30000));
        QCOMPARE(run.exitCode(), 0);
        QVERIFY(run.readAllStandardOutput().contains("\"Title\""));
        QCOMPARE(::unlink(native.constData()), 0);   // QDir could not name it to remove it

        run.start(QStringLiteral("/bin/sh"),
                  {"-c", QStringLiteral("exec \"$0\" dump \"$1/$(printf 'x\\203\\nline.KVT')\""), Program, dir_.path()});
        QVERIFY(run.waitForFinished(30000));
        QCOMPARE(run.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(run.readAllStandardError()),
                 QStringLiteral("kovrina-cli: ") + dir_.path() + QStringLiteral("/x\\x83\\nline.KVT: ファイルが見つかりません．\n"));
    }
};

QTEST_MAIN(TestCliOutputs)
#include "test_cli_outputs.moc"
