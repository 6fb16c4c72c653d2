// kovrina-cli and MiniDiscs: tracks --netmd and new --netmd over the recorded deck (the
// environment's recording stands in for the bus), --groups, and a Hi-MD disc's folder.
#include "cli/CliCommands.h"
#include "tests/support/CliRun.h"
#include "tests/support/FakeDeck.h"
#include "tests/support/TestFiles.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Each NetMD test builds its RecordedDeck before it calls RunInProcess and keeps it in scope
// through the run, because the command executes inside this process and finds the recording there.
// Labels and inputs go into one temporary folder shared by the tests.
class TestCliDisc : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString Path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void tracksNetmdPrintsTheDisc_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QJsonObject>("texts");
        QTest::addColumn<int>("groups");
        QTest::newRow("two SP tracks")
            << "0-2857" << QStringList{"--durations"}
            << QJsonObject{{"Title", QJsonValue::Null}, {"Source", "MD SP"}, {"Artist", QJsonValue::Null}, {"Time", "15:43"},
                           {"Contents1", "01 mats 8:53"}, {"Contents2", "02 01 Phaser Galaxy.mp3 6:50"}, {"Contents3", ""}}
            << 0;
        // The only group covers the only track, so its name is expected as SubTitle and no heading
        // line appears in Contents1.
        QTest::newRow("one group over the disc: the subtitle")
            << "6900-" << QStringList{}
            << QJsonObject{{"Title", QJsonValue::Null}, {"SubTitle", "mats-10sec"}, {"Source", "MD LP2"}, {"Artist", QJsonValue::Null},
                           {"Time", "0:10"}, {"Contents1", "01 mats-10sec"}, {"Contents2", ""}, {"Contents3", ""}}
            << 1;
        // The same recording with headings asked for: the group's name moves to a ■ line above its
        // track, and the expected object has no SubTitle key at all.
        QTest::newRow("--groups headings")
            << "6900-" << QStringList{"--groups", "headings"}
            << QJsonObject{{"Title", QJsonValue::Null}, {"Source", "MD LP2"}, {"Artist", QJsonValue::Null}, {"Time", "0:10"},
                           {"Contents1", "■ mats-10sec\r\n01 mats-10sec"}, {"Contents2", ""}, {"Contents3", ""}}
            << 1;
    }
    void tracksNetmdPrintsTheDisc()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, options);
        QFETCH(QJsonObject, texts);
        QFETCH(int, groups);
        RecordedDeck deck(window);
        const CliRun run = RunInProcess(QStringList{"tracks", "--netmd"} + options);
        QCOMPARE(run.Status, Exit_Success);
        QVERIFY2(run.Err.isEmpty(), run.Err.constData());
        const QJsonObject json = run.Json();
        // Compares the whole object, so a missing or an additional key fails the row as well as a
        // wrong text.
        QCOMPARE(json["texts"].toObject(), texts);
        // The size is settled first; a QCOMPARE that fails leaves the function, so the index below
        // is only reached with a group there.
        QCOMPARE(json["groups"].toArray().size(), groups);
        if (groups)
            QCOMPARE(json["groups"].toArray()[0].toObject(), QJsonObject({{"name", "mats-10sec"}, {"first", 1}, {"count", 1}}));
        // The exact length, frames and all: 10 s and 4 frames of 1/86 s.
        if (window == QLatin1String("6900-"))
            QCOMPARE(json["tracks"].toArray()[0].toObject()["seconds"].toDouble(), 10 + 4.0 / 86);
    }

    void newNetmdWritesTheLabel()
    {
        RecordedDeck deck(QStringLiteral("6900-"));
        CliRun run = RunInProcess({"new", "--netmd", "-o", Path("disc.KVT")});
        QCOMPARE(run.Status, Exit_Success);
        run = RunInProcess({"dump", Path("disc.KVT")});
        QCOMPARE(run.Status, Exit_Success);
        const QJsonObject texts = run.Json()["texts"].toObject();
        QCOMPARE(texts["SubTitle"].toString(), QStringLiteral("mats-10sec"));
        QCOMPARE(texts["Source"].toString(), QStringLiteral("MD LP2"));
        QCOMPARE(texts["Time"].toString(), QStringLiteral("0:10"));
        QCOMPARE(texts["Contents1"].toString(), QStringLiteral("01 mats-10sec"));
        // What the disc does not tell stays as a new label has it.
        QCOMPARE(texts["Title"].toString(), QString());
    }

    void aDeckThatCannotBeOpenedFailsWithItsReason()
    {
        RecordedDeck deck(QStringLiteral("0-"), Path("missing.txt"));
        const CliRun run = RunInProcess({"tracks", "--netmd"});
        QCOMPARE(run.Status, Exit_FileFailed);
        // Only the beginning is compared: program name, source and the opening of the reason.
        QVERIFY2(run.ErrText().startsWith(QStringLiteral("kovrina-cli: MDデッキ: MDデッキ（")), run.Err.constData());
        QVERIFY(run.Out.isEmpty());
    }

    void badGroupsIsAUsageError()
    {
        // No RecordedDeck is set up, as the value is expected to be refused as a usage error
        // before a deck matters.
        const CliRun run = RunInProcess({"tracks", "--netmd", "--groups", "sides"});
        QCOMPARE(run.Status, Exit_Usage);
        QVERIFY2(run.ErrText().contains(QStringLiteral("--groups の値「sides」は使えません")), run.Err.constData());
    }

    void hiMdFolderAndExportAreInputs()
    {
        // QSKIP leaves the whole function, so without himdcli the CSV half further down is not run
        // either.
        if (QStandardPaths::findExecutable(QStringLiteral("himdcli")).isEmpty())
            QSKIP("himdcli (minidisc-utils) is not installed");
        CliRun run = RunInProcess({"tracks", SharedDataPath(QStringLiteral("himd"))});
        QCOMPARE(run.Status, Exit_Success);
        QCOMPARE(run.Json()["texts"].toObject()["Title"].toString(), QStringLiteral("Travellers Guide"));
        QCOMPARE(run.Json()["tracks"].toArray().size(), 6);

        // Row 0 describes the disc and row 1 its first track. Both carry a plain and a full-width
        // name, and the full-width one is expected on the label: 夏 rather than Natsu.
        WriteBytes(Path("titles.csv"), "INDEX,NAME,FULL WIDTH NAME,DURATION,ENCODING\n0,Natsu,夏,,\n1,Yoake,夜明け,200,SP\n");
        run = RunInProcess({"new", Path("titles.csv"), "-o", Path("csv.KVT")});
        QCOMPARE(run.Status, Exit_Success);
        run = RunInProcess({"dump", Path("csv.KVT")});
        QCOMPARE(run.Json()["texts"].toObject()["Title"].toString(), QStringLiteral("夏"));
        QCOMPARE(run.Json()["texts"].toObject()["Contents1"].toString(), QStringLiteral("01 夜明け"));
    }
};

QTEST_GUILESS_MAIN(TestCliDisc)
#include "test_cli_disc.moc"
