// kovrina-cli keeps its print command in a module beside it: the tool itself links neither
// widgets nor Qt's print system, and a tool whose module is missing says so when it prints and
// runs every other command as before.
#include "core/LabelModel.h"
#include "files/LabelFile.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

namespace {

// KV_BINARY_DIR has to expand to a string literal, because the path is formed by joining adjacent
// literals inside the macro.
const QString BinFolder = QStringLiteral(KV_BINARY_DIR "/bin");
const QString ModuleFile = QStringLiteral("kovrina-cli-print.so");

// The libraries a program or module names as needed, from its dynamic section.
QStringList NeededLibraries(const QString& path)
{
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), path});
    // A readelf that cannot start, runs past 30 seconds or exits with an error gives an empty
    // list, the same as a file that needs no libraries. Callers have to rule that out themselves.
    if (!readelf.waitForFinished(30000) || readelf.exitCode() != 0)
        return {};
    static const QRegularExpression needed(QStringLiteral("\\(NEEDED\\)\\s+Shared library: \\[([^\\]]+)\\]"));
    QStringList names;
    // Capture 1 is the name between the brackets: "(NEEDED) Shared library: [libQt6Gui.so.6]"
    // yields "libQt6Gui.so.6".
    for (const QRegularExpressionMatch& m : needed.globalMatch(QString::fromUtf8(readelf.readAllStandardOutput())))
        names << m.captured(1);
    return names;
}

bool NamesOneOf(const QStringList& libraries, const QString& stem)
{
    // A prefix match lets the stem "libQt6Gui.so" accept "libQt6Gui.so.6", whatever version suffix
    // follows.
    return std::any_of(libraries.begin(), libraries.end(), [&](const QString& name) { return name.startsWith(stem); });
}

}  // namespace

// Checks the split between tool and module from two sides: the libraries the built files name as
// needed, and the behaviour of a copy of the tool run from a folder that holds no module.
class TestCliPrintModule : public QObject {
    Q_OBJECT

private slots:
    void theToolLinksNeitherWidgetsNorThePrintSystem()
    {
        const QStringList tool = NeededLibraries(BinFolder + QStringLiteral("/kovrina-cli"));
        const QStringList module = NeededLibraries(BinFolder + QLatin1Char('/') + ModuleFile);
        // The checks for libraries that must be present come first. An empty list from a failed
        // readelf fails here, so the two negative checks at the end cannot pass merely because
        // nothing was read.
        QVERIFY2(NamesOneOf(tool, QStringLiteral("libQt6Gui.so")), qPrintable(tool.join(u' ')));
        QVERIFY2(NamesOneOf(module, QStringLiteral("libQt6PrintSupport.so")), qPrintable(module.join(u' ')));
        QVERIFY2(NamesOneOf(module, QStringLiteral("libQt6Widgets.so")), qPrintable(module.join(u' ')));
        QVERIFY2(!NamesOneOf(tool, QStringLiteral("libQt6PrintSupport.so")), qPrintable(tool.join(u' ')));
        QVERIFY2(!NamesOneOf(tool, QStringLiteral("libQt6Widgets.so")), qPrintable(tool.join(u' ')));
    }

    void aToolWithoutItsModule_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        // True where the run has to get as far as loading the module; false where it must finish
        // or be refused without mentioning it.
        QTest::addColumn<bool>("namesTheModule");
        QTest::newRow("print") << QStringList{QStringLiteral("print"), QStringLiteral("disc.KVT")} << 1 << true;
        QTest::newRow("test page") << QStringList{QStringLiteral("print"), QStringLiteral("--test-page")} << 1 << true;
        // The command line is the tool's own to check: no module is needed to refuse it.
        QTest::newRow("print without a label") << QStringList{QStringLiteral("print")} << 2 << false;
        QTest::newRow("dump") << QStringList{QStringLiteral("dump"), QStringLiteral("disc.KVT")} << 0 << false;
        QTest::newRow("render") << QStringList{QStringLiteral("render"), QStringLiteral("disc.KVT"), QStringLiteral("--library"),
                                               BinFolder + QStringLiteral("/Kovrina.sty"), QStringLiteral("--style"),
                                               QStringLiteral("1"), QStringLiteral("--trace")}
                                << 0 << false;
    }

    void aToolWithoutItsModule()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(bool, namesTheModule);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString tool = folder.filePath(QStringLiteral("kovrina-cli"));
        // Copying the program by itself is what takes the module away, since the tool looks in its
        // own folder. QFile::copy keeps the permissions, so the copy can still be executed.
        QVERIFY(QFile::copy(BinFolder + QStringLiteral("/kovrina-cli"), tool));
        LabelTexts texts;
        texts[Field_Title] = QStringLiteral("題名");
        QFile label(folder.filePath(QStringLiteral("disc.KVT")));
        QVERIFY(label.open(QIODevice::WriteOnly));
        label.write(LabelFileBytes(texts, LabelStyle{}));
        // Closing flushes the label to disk before the other process opens it.
        label.close();

        QProcess process;
        // The rows name the label as plain "disc.KVT", which resolves only with the temporary
        // folder as working directory.
        process.setWorkingDirectory(folder.path());
        process.start(tool, arguments);
        QVERIFY(process.waitForFinished(60000));
        // An exit code means something only after a normal exit, so a crash is ruled out before
        // the code is compared.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        const QString err = QString::fromUtf8(process.readAllStandardError());
        const QByteArray out = process.readAllStandardOutput();
        QVERIFY2(process.exitCode() == status, qPrintable(err));
        // The expected text stops at the opening bracket: the path and wording are fixed, while
        // the loader's reason inside the brackets may vary by system.
        const QString moduleMessage = QStringLiteral("kovrina-cli: %1: 印刷に使う部品を読み込めませんでした（")
                                          .arg(folder.filePath(ModuleFile));
        if (namesTheModule) {
            QVERIFY2(err.startsWith(moduleMessage), qPrintable(err));
            // One newline means the failure is reported as a single line, with no further messages
            // after it.
            QCOMPARE(err.count(QLatin1Char('\n')), 1);
            QVERIFY(out.isEmpty());
        } else {
            QVERIFY2(!err.contains(ModuleFile), qPrintable(err));
        }
        // Both successful commands have to carry the label's title to standard output as UTF-8,
        // which shows that they did their work and did not just exit with 0.
        if (status == 0)
            QVERIFY(out.contains(QStringLiteral("題名").toUtf8()));
    }
};

QTEST_GUILESS_MAIN(TestCliPrintModule)
#include "test_cli_printmodule.moc"
