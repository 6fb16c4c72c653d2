// kovrina-cli keeps print, tracks and new in modules beside it: the tool itself links neither
// widgets, nor Qt's print system, nor the audio and CUE sheet readers, and a tool whose modules
// are missing says so for those commands and runs every other command as before.
#include "core/LabelModel.h"
#include "files/LabelFile.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

namespace {

// Checks the split between the tool and its modules from two sides. The first test reads the
// dynamic sections of the built binaries with readelf and compares what the tool and a module
// need. The second copies the tool alone into an empty folder, runs it there as a process and
// judges its exit status, messages and output. Both take their cases from the rows of the matching
// _data method.
const QString BinFolder = QStringLiteral(KV_BINARY_DIR "/bin");
const QString PrintModule = QStringLiteral("kovrina-cli-print.so");
const QString TracksModule = QStringLiteral("kovrina-cli-tracks.so");

// The libraries a program or module names as needed, from its dynamic section.
QStringList NeededLibraries(const QString& path)
{
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), path});
    // A readelf that is missing, hangs or fails gives an empty list, the same as a binary that
    // needs nothing, so a caller must also look for a name it knows to be there.
    if (!readelf.waitForFinished(30000) || readelf.exitCode() != 0)
        return {};
    // From a line ending in "(NEEDED) Shared library: [libtag.so.1]" this captures "libtag.so.1".
    static const QRegularExpression needed(QStringLiteral("\\(NEEDED\\)\\s+Shared library: \\[([^\\]]+)\\]"));
    QStringList names;
    for (const QRegularExpressionMatch& m : needed.globalMatch(QString::fromUtf8(readelf.readAllStandardOutput())))
        names << m.captured(1);
    return names;
}

// Compares by prefix, so the version at the end does not matter: "libtag.so" finds "libtag.so.1"
// but not "libtag_c.so.0". An empty list gives false.
bool NamesOneOf(const QStringList& libraries, const QString& stem)
{
    return std::any_of(libraries.begin(), libraries.end(), [&](const QString& name) { return name.startsWith(stem); });
}

}  // namespace

class TestCliModules : public QObject {
    Q_OBJECT

private slots:
    void theLibrariesOnlyAModuleNeedsAreTheModules_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("library");
        QTest::newRow("widgets") << PrintModule << QStringLiteral("libQt6Widgets.so");
        QTest::newRow("print system") << PrintModule << QStringLiteral("libQt6PrintSupport.so");
        QTest::newRow("audio tags") << TracksModule << QStringLiteral("libtag.so");
        QTest::newRow("CUE sheets") << TracksModule << QStringLiteral("libcue.so");
    }

    void theLibrariesOnlyAModuleNeedsAreTheModules()
    {
        QFETCH(QString, module);
        QFETCH(QString, library);
        const QStringList tool = NeededLibraries(BinFolder + QStringLiteral("/kovrina-cli"));
        const QStringList needs = NeededLibraries(BinFolder + QLatin1Char('/') + module);
        // Proves that the tool's list was really read: with an empty one the last check below
        // would pass without having tested anything.
        QVERIFY2(NamesOneOf(tool, QStringLiteral("libQt6Gui.so")), qPrintable(tool.join(u' ')));
        // readelf lists direct needs only, so the module itself must be linked to the library;
        // getting it through another library does not count.
        QVERIFY2(NamesOneOf(needs, library), qPrintable(needs.join(u' ')));
        QVERIFY2(!NamesOneOf(tool, library), qPrintable(tool.join(u' ')));
    }

    void aToolWithoutItsModule_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // The exit status expected: 1 when the module cannot be loaded, 2 when the command line is
        // refused, 0 when the command works without a module.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("module");   // the one the tool names; empty for none
        QTest::newRow("print") << QStringList{QStringLiteral("print"), QStringLiteral("disc.KVT")} << 1 << PrintModule;
        QTest::newRow("test page") << QStringList{QStringLiteral("print"), QStringLiteral("--test-page")} << 1 << PrintModule;
        QTest::newRow("tracks") << QStringList{QStringLiteral("tracks"), QStringLiteral("list.txt")} << 1 << TracksModule;
        QTest::newRow("new") << QStringList{QStringLiteral("new"), QStringLiteral("list.txt"), QStringLiteral("-o"),
                                            QStringLiteral("new.KVT")}
                             << 1 << TracksModule;
        // The command line is the tool's own to check: no module is needed to refuse it.
        QTest::newRow("print without a label") << QStringList{QStringLiteral("print")} << 2 << QString();
        QTest::newRow("new without an output") << QStringList{QStringLiteral("new"), QStringLiteral("list.txt")} << 2
                                               << QString();
        QTest::newRow("dump") << QStringList{QStringLiteral("dump"), QStringLiteral("disc.KVT")} << 0 << QString();
        // The style library is named by its full path because the process runs in the temporary
        // folder, which has no copy of it.
        QTest::newRow("render") << QStringList{QStringLiteral("render"), QStringLiteral("disc.KVT"), QStringLiteral("--library"),
                                               BinFolder + QStringLiteral("/Kovrina.sty"), QStringLiteral("--style"),
                                               QStringLiteral("1"), QStringLiteral("--trace")}
                                << 0 << QString();
    }

    void aToolWithoutItsModule()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, module);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString tool = folder.filePath(QStringLiteral("kovrina-cli"));
        // Only the tool is copied, which leaves it without modules beside it. QFile::copy keeps
        // the permissions, so the copy can be executed.
        QVERIFY(QFile::copy(BinFolder + QStringLiteral("/kovrina-cli"), tool));
        LabelTexts texts;
        // The title doubles as the mark that the successful commands must print.
        texts[Field_Title] = QStringLiteral("題名");
        QFile label(folder.filePath(QStringLiteral("disc.KVT")));
        QVERIFY(label.open(QIODevice::WriteOnly));
        label.write(LabelFileBytes(texts, LabelStyle{}));
        // Closing writes out the buffered bytes before the tool reads the file.
        label.close();
        QFile list(folder.filePath(QStringLiteral("list.txt")));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("1. 曲\n");
        list.close();

        QProcess process;
        // The rows give bare names such as disc.KVT, which the tool resolves against this folder.
        process.setWorkingDirectory(folder.path());
        process.start(tool, arguments);
        QVERIFY(process.waitForFinished(60000));
        // Comes before the exit code is read, which means nothing after a crash.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        const QString err = QString::fromUtf8(process.readAllStandardError());
        const QByteArray out = process.readAllStandardOutput();
        QVERIFY2(process.exitCode() == status, qPrintable(err));
        if (!module.isEmpty()) {
            // Ends at the opening bracket, since the reason that follows is left unchecked. The
            // path expected is that of the module in the copied tool's own folder.
            const QString message = QStringLiteral("kovrina-cli: %1: このコマンドに使う部品を読み込めませんでした（")
                                        .arg(folder.filePath(module));
            QVERIFY2(err.startsWith(message), qPrintable(err));
            // The whole message is one line, with nothing after it.
            QCOMPARE(err.count(QLatin1Char('\n')), 1);
            QVERIFY(out.isEmpty());
            // Matters for the "new" row, whose output must not be created when its module is
            // absent.
            QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("new.KVT"))));
        } else {
            // Holds for refused command lines and working commands alike: neither may mention a
            // module.
            QVERIFY2(!err.contains(QStringLiteral(".so")), qPrintable(err));
        }
        if (status == 0)
            QVERIFY(out.contains(QStringLiteral("題名").toUtf8()));
    }
};

QTEST_GUILESS_MAIN(TestCliModules)
#include "test_cli_modules.moc"
