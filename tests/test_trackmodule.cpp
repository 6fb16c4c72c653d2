// The window loads TagLib and libcue at its first track import, with the readers' module
// beside it, and not at its start: the objects mapped into this process before and after, and
// what the dynamic linker loads for the program and for the module. This test program links
// only what the window links (as-needed), so what it maps at the start is the window's own.
#include "app/MainForm.h"
#include "app/Startup.h"
#include "app/TrackForm.h"
#include "tests/support/AppFixture.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The file names of the shared objects mapped into this process.
QStringList MappedObjects()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype slash = line.lastIndexOf('/');
        if (slash >= 0)
            names << QString::fromLocal8Bit(line.mid(slash + 1));
    }
    names.removeDuplicates();
    return names;
}

bool HasObject(const QStringList& names, const QString& stem)
{
    return std::any_of(names.begin(), names.end(), [&](const QString& n) { return n.startsWith(stem); });
}

// What the dynamic linker loads for a program or a library, as ldd lists it.
QString LoadedFor(const QString& file)
{
    const QString ldd = QStandardPaths::findExecutable(QStringLiteral("ldd"));
    if (ldd.isEmpty())
        return QString();
    QProcess run;
    run.start(ldd, {file});
    run.waitForFinished(30000);
    return QString::fromLocal8Bit(run.readAllStandardOutput());
}

}  // namespace

class TestTrackModule : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!QFile::exists(QStringLiteral("/proc/self/maps")))
            QSKIP("this system shows no map of a process's objects");
    }

    // First of all, before anything here reads a track.
    void theWindowStartsWithoutTheReaders()
    {
        AppFixture app;
        app.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
        QVERIFY(StartUp(QString()));
        QVERIFY(MainWindow());
        MainWindow()->show();
        QCoreApplication::processEvents();
        const QStringList mapped = MappedObjects();
        // The check can see what it looks for: Qt's widgets are there.
        QVERIFY(HasObject(mapped, QStringLiteral("libQt6Widgets.so")));
        QVERIFY2(!HasObject(mapped, QStringLiteral("libtag.so")), qPrintable(mapped.join(u' ')));
        QVERIFY2(!HasObject(mapped, QStringLiteral("libcue.so")), qPrintable(mapped.join(u' ')));
        QVERIFY(!HasObject(mapped, QStringLiteral("kovrina-tracks")));
    }

    void theFirstImportLoadsThem()
    {
        AppFixture app;
        app.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
        QVERIFY(StartUp(QString()));
        TrackForm form(MainWindow());
        QVERIFY(form.ReadSources({QStringLiteral(KV_SOURCE_DIR "/tests/data/albums/tooi-machi.cue")}));
        QCOMPARE(form.TrackCount(), 27);
        const QStringList mapped = MappedObjects();
        QVERIFY(HasObject(mapped, QStringLiteral("kovrina-tracks")));
        QVERIFY(HasObject(mapped, QStringLiteral("libtag.so")));
        QVERIFY(HasObject(mapped, QStringLiteral("libcue.so")));
    }

    // The program itself needs neither; its module brings both.
    void theProgramNeedsNeitherAndTheModuleBoth_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("readers");
        QTest::newRow("Kovrina") << QStringLiteral("Kovrina") << false;
        QTest::newRow("kovrina-tracks") << QStringLiteral(KV_TRACKS_MODULE) << true;
    }
    void theProgramNeedsNeitherAndTheModuleBoth()
    {
        QFETCH(QString, file);
        QFETCH(bool, readers);
        const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(file);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        const QString loaded = LoadedFor(path);
        if (loaded.isEmpty())
            QSKIP("no ldd here");
        QVERIFY2(loaded.contains(QStringLiteral("libQt6Core.so")), qPrintable(loaded));
        QCOMPARE(loaded.contains(QStringLiteral("libtag.so")), readers);
        QCOMPARE(loaded.contains(QStringLiteral("libcue.so")), readers);
    }
};

QTEST_MAIN(TestTrackModule)
#include "test_trackmodule.moc"
