// kovrina-cli keeps render, sheet, print, tracks and new in modules beside it: the tool itself
// links neither Qt's GUI and SVG libraries, nor widgets, nor Qt's print system, nor the audio and
// CUE sheet readers, and a tool whose modules are missing says so for those commands and runs
// every other command as before. The commands that draw nothing never load a GUI library.
#include "core/LabelModel.h"
#include "files/LabelFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

namespace {

const QString BinFolder = QStringLiteral(KV_BINARY_DIR "/bin");
const QString DrawModule = QStringLiteral("kovrina-cli-draw.so");
const QString PrintModule = QStringLiteral("kovrina-cli-print.so");
const QString TracksModule = QStringLiteral("kovrina-cli-tracks.so");
const QString LookupModule = QStringLiteral("kovrina-cli-lookup.so");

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

// The inputs the commands are given in folder: disc.KVT, a label titled 題名, and list.txt, a
// typed track list of the given lines.
bool WriteInputs(const QTemporaryDir& folder, const QByteArray& trackList)
{
    LabelTexts texts;
    texts[Field_Title] = QStringLiteral("題名");
    QFile label(folder.filePath(QStringLiteral("disc.KVT")));
    QFile list(folder.filePath(QStringLiteral("list.txt")));
    return label.open(QIODevice::WriteOnly) && label.write(LabelFileBytes(texts, LabelStyle{})) > 0 && label.flush() &&
           list.open(QIODevice::WriteOnly) && list.write(trackList) == trackList.size() && list.flush();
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
        QTest::newRow("GUI") << DrawModule << QStringLiteral("libQt6Gui.so");
        QTest::newRow("SVG") << DrawModule << QStringLiteral("libQt6Svg.so");
        QTest::newRow("widgets") << PrintModule << QStringLiteral("libQt6Widgets.so");
        QTest::newRow("print system") << PrintModule << QStringLiteral("libQt6PrintSupport.so");
        QTest::newRow("audio tags") << TracksModule << QStringLiteral("libtag.so");
        QTest::newRow("CUE sheets") << TracksModule << QStringLiteral("libcue.so");
        QTest::newRow("network") << LookupModule << QStringLiteral("libQt6Network.so");
    }

    void theLibrariesOnlyAModuleNeedsAreTheModules()
    {
        QFETCH(QString, module);
        QFETCH(QString, library);
        const QStringList tool = NeededLibraries(BinFolder + QStringLiteral("/kovrina-cli"));
        const QStringList needs = NeededLibraries(BinFolder + QLatin1Char('/') + module);
        QVERIFY2(NamesOneOf(tool, QStringLiteral("libQt6Core.so")), qPrintable(tool.join(u' ')));
        QVERIFY2(NamesOneOf(needs, library), qPrintable(needs.join(u' ')));
        QVERIFY2(!NamesOneOf(tool, library), qPrintable(tool.join(u' ')));
        // Reading a CUE sheet or audio files goes to no network: the tracks module loads the
        // lookup module only for a command line that looks something up.
        if (module == LookupModule) {
            const QStringList tracks = NeededLibraries(BinFolder + QLatin1Char('/') + TracksModule);
            QVERIFY2(NamesOneOf(tracks, QStringLiteral("libtag.so")), qPrintable(tracks.join(u' ')));
            QVERIFY2(!NamesOneOf(tracks, library), qPrintable(tracks.join(u' ')));
        }
    }

    void aToolWithoutItsModule_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("module");   // the one the tool names; empty for none
        // print draws: it starts in the drawing module, which then loads the print module.
        QTest::newRow("print") << QStringList{QStringLiteral("print"), QStringLiteral("disc.KVT")} << 1 << DrawModule;
        QTest::newRow("test page") << QStringList{QStringLiteral("print"), QStringLiteral("--test-page")} << 1 << DrawModule;
        QTest::newRow("tracks") << QStringList{QStringLiteral("tracks"), QStringLiteral("list.txt")} << 1 << TracksModule;
        QTest::newRow("new") << QStringList{QStringLiteral("new"), QStringLiteral("list.txt"), QStringLiteral("-o"),
                                            QStringLiteral("new.KVT")}
                             << 1 << TracksModule;
        // The command line is the tool's own to check: no module is needed to refuse it.
        QTest::newRow("print without a label") << QStringList{QStringLiteral("print")} << 2 << QString();
        QTest::newRow("new without an output") << QStringList{QStringLiteral("new"), QStringLiteral("list.txt")} << 2
                                               << QString();
        QTest::newRow("dump") << QStringList{QStringLiteral("dump"), QStringLiteral("disc.KVT")} << 0 << QString();
        QTest::newRow("render") << QStringList{QStringLiteral("render"), QStringLiteral("disc.KVT"), QStringLiteral("--library"),
                                               BinFolder + QStringLiteral("/Kovrina.sty"), QStringLiteral("--style"),
                                               QStringLiteral("1"), QStringLiteral("--trace")}
                                << 1 << DrawModule;
        QTest::newRow("sheet") << QStringList{QStringLiteral("sheet"), QStringLiteral("disc.KVT"), QStringLiteral("--sheet"),
                                              QStringLiteral("1"), QStringLiteral("--trace")}
                               << 1 << DrawModule;
        QTest::newRow("render without a label") << QStringList{QStringLiteral("render")} << 2 << QString();
        QTest::newRow("sheets") << QStringList{QStringLiteral("sheets"), QStringLiteral(KV_SOURCE_DIR "/data/Kovrina.sht")}
                                << 0 << QString();
        QTest::newRow("lookup") << QStringList{QStringLiteral("lookup"), QStringLiteral("アルバム")} << 1 << LookupModule;
    }

    void aToolWithoutItsModule()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, module);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString tool = folder.filePath(QStringLiteral("kovrina-cli"));
        QVERIFY(QFile::copy(BinFolder + QStringLiteral("/kovrina-cli"), tool));
        QVERIFY(WriteInputs(folder, "1. 曲\n"));

        QProcess process;
        process.setWorkingDirectory(folder.path());
        process.start(tool, arguments);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        const QString err = QString::fromUtf8(process.readAllStandardError());
        const QByteArray out = process.readAllStandardOutput();
        QVERIFY2(process.exitCode() == status, qPrintable(err));
        if (!module.isEmpty()) {
            const QString message = QStringLiteral("kovrina-cli: %1: このコマンドに使う部品を読み込めませんでした（")
                                        .arg(folder.filePath(module));
            QVERIFY2(err.startsWith(message), qPrintable(err));
            QCOMPARE(err.count(QLatin1Char('\n')), 1);
            QVERIFY(out.isEmpty());
            QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("new.KVT"))));
        } else {
            QVERIFY2(!err.contains(QStringLiteral(".so")), qPrintable(err));
        }
        if (status == 0 && arguments.first() == QLatin1String("dump"))
            QVERIFY(out.contains(QStringLiteral("題名").toUtf8()));
        if (status == 0 && arguments.first() == QLatin1String("sheets"))
            QVERIFY(out.startsWith("{"));
    }

    // With the first module beside it but not the one that module loads in turn, the command
    // gets as far as the first and names the second as the part it could not load: print in
    // the drawing module, a look-up in the tracks module.
    void aModuleWithoutTheModuleItLoads_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("present");
        QTest::addColumn<QString>("missing");
        QTest::newRow("print") << QStringList{QStringLiteral("print"), QStringLiteral("--test-page")} << DrawModule << PrintModule;
        QTest::newRow("tracks --lookup") << QStringList{QStringLiteral("tracks"), QStringLiteral("--lookup"), QStringLiteral("list.txt")}
                                         << TracksModule << LookupModule;
        QTest::newRow("new --release") << QStringList{QStringLiteral("new"), QStringLiteral("--release"),
                                                      QStringLiteral("0d9ecb5e-8e4c-4c16-9f8a-4b3c1c7e5f2a"), QStringLiteral("-o"),
                                                      QStringLiteral("new.KVT")}
                                       << TracksModule << LookupModule;
    }

    void aModuleWithoutTheModuleItLoads()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, present);
        QFETCH(QString, missing);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        for (const QString& file : {QStringLiteral("kovrina-cli"), present})
            QVERIFY(QFile::copy(BinFolder + QLatin1Char('/') + file, folder.filePath(file)));
        QVERIFY(WriteInputs(folder, "1. 曲 3:45\n"));
        QProcess process;
        process.setWorkingDirectory(folder.path());
        process.start(folder.filePath(QStringLiteral("kovrina-cli")), arguments);
        QVERIFY(process.waitForFinished(60000));
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QCOMPARE(process.exitCode(), 1);
        QVERIFY2(err.startsWith(QStringLiteral("kovrina-cli: %1: このコマンドに使う部品を読み込めませんでした（")
                                    .arg(folder.filePath(missing))),
                 qPrintable(err));
        QVERIFY(process.readAllStandardOutput().isEmpty());
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("new.KVT"))));
    }

    // new writes the label first; a title that may not fit is measured in the drawing module
    // afterwards, and a tool without it says so, with the label already written.
    void newWithoutTheDrawingModule()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        for (const QString& file : {QStringLiteral("kovrina-cli"), TracksModule})
            QVERIFY(QFile::copy(BinFolder + QLatin1Char('/') + file, folder.filePath(file)));
        QVERIFY(WriteInputs(folder, "1. 曲 3:45\n"));
        QProcess process;
        process.setWorkingDirectory(folder.path());
        process.start(folder.filePath(QStringLiteral("kovrina-cli")),
                      {QStringLiteral("new"), QStringLiteral("list.txt"), QStringLiteral("--library"), BinFolder + QStringLiteral("/Kovrina.sty"),
                       QStringLiteral("--title"), QStringLiteral("遠い街の灯りと、まだ名前のない季節のうたを集めた長い長いアルバム"),
                       QStringLiteral("-o"), QStringLiteral("new.KVT")});
        QVERIFY(process.waitForFinished(60000));
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QCOMPARE(process.exitCode(), 1);
        QVERIFY2(err.startsWith(QStringLiteral("kovrina-cli: %1: このコマンドに使う部品を読み込めませんでした（")
                                    .arg(folder.filePath(DrawModule))),
                 qPrintable(err));
        QCOMPARE(err.count(QLatin1Char('\n')), 1);
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("new.KVT"))));
    }

    // The objects the dynamic linker loads while a command runs, as it reports them: a command
    // that draws nothing loads none of the GUI libraries, not even to end (the font database's
    // clean-up reads the whole font configuration), and one that looks nothing up no network
    // module. render does load the GUI library, which shows the check sees them, and so does new
    // when a text of the label may not fit its box.
    void commandsThatDrawNothingLoadNoGuiLibrary_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("drawing");
        const QString library = BinFolder + QStringLiteral("/Kovrina.sty");
        QTest::newRow("dump") << QStringList{QStringLiteral("dump"), QStringLiteral("disc.KVT")} << false;
        QTest::newRow("styles") << QStringList{QStringLiteral("styles"), library} << false;
        QTest::newRow("convert") << QStringList{QStringLiteral("convert"), QStringLiteral("disc.KVT"), QStringLiteral("-o"),
                                                QStringLiteral("copy.KVT")}
                                 << false;
        QTest::newRow("sheets") << QStringList{QStringLiteral("sheets"), QStringLiteral(KV_SOURCE_DIR "/data/Kovrina.sht")} << false;
        QTest::newRow("tracks") << QStringList{QStringLiteral("tracks"), QStringLiteral("list.txt")} << false;
        QTest::newRow("new") << QStringList{QStringLiteral("new"), QStringLiteral("list.txt"), QStringLiteral("--library"), library,
                                            QStringLiteral("-o"), QStringLiteral("new.KVT")}
                             << false;
        // A text that may not fit is measured, after the label is written, in the drawing module.
        QTest::newRow("new with a title that may not fit measures it")
            << QStringList{QStringLiteral("new"), QStringLiteral("list.txt"), QStringLiteral("--library"), library,
                           QStringLiteral("--title"), QStringLiteral("遠い街の灯りと、まだ名前のない季節のうたを集めた長い長いアルバム"),
                           QStringLiteral("-o"), QStringLiteral("new.KVT")}
            << true;
        QTest::newRow("help") << QStringList{QStringLiteral("--help")} << false;
        QTest::newRow("a usage error") << QStringList{QStringLiteral("dump")} << false;
        QTest::newRow("render draws") << QStringList{QStringLiteral("render"), QStringLiteral("disc.KVT"), QStringLiteral("--trace")}
                                      << true;
    }

    void commandsThatDrawNothingLoadNoGuiLibrary()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, drawing);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(WriteInputs(folder, "1. 曲 3:45\n"));

        QProcess process;
        process.setWorkingDirectory(folder.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
        env.insert(QStringLiteral("LD_DEBUG_OUTPUT"), folder.filePath(QStringLiteral("loaded")));
        process.setProcessEnvironment(env);
        process.start(BinFolder + QStringLiteral("/kovrina-cli"), arguments);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QString loaded;
        for (const QFileInfo& log : QDir(folder.path()).entryInfoList({QStringLiteral("loaded.*")}, QDir::Files)) {
            QFile file(log.filePath());
            QVERIFY(file.open(QIODevice::ReadOnly));
            loaded += QString::fromLocal8Bit(file.readAll());
        }
        // Every object loaded is named once in a line "file=NAME [0];  ...".
        QVERIFY2(loaded.contains(QStringLiteral("file=libQt6Core.so")), qPrintable(loaded.left(2000)));
        for (const QString& gui : {QStringLiteral("libQt6Gui.so"), QStringLiteral("libQt6Svg.so"), QStringLiteral("libQt6Widgets.so"),
                                   QStringLiteral("libQt6PrintSupport.so"), QStringLiteral("libfontconfig.so"),
                                   QStringLiteral("libQt6Network.so")}) {
            const bool loadedIt = loaded.contains(QStringLiteral("file=") + gui);
            if (drawing && gui == QStringLiteral("libQt6Gui.so"))
                QVERIFY2(loadedIt, qPrintable(gui));
            else if (!drawing)
                QVERIFY2(!loadedIt, qPrintable(gui + QStringLiteral(" loaded by ") + arguments.join(u' ')));
        }
    }
};

QTEST_GUILESS_MAIN(TestCliModules)
#include "test_cli_modules.moc"
