// The error log: its nine code page 932 lines, appending, and the system version's form.
#include "core/Cp932.h"
#include "files/ErrorLog.h"
#include "tests/support/AppFixture.h"

#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QStringList Block(int number, const AppFixture& app)
{
    return {QStringLiteral("Kovrina　エラーログ"),
            QStringLiteral("エラー番号：") + QString::number(number),
            QStringLiteral("日付：2026年12月18日"),
            QStringLiteral("時刻：12:34:56"),
            QStringLiteral("現在のパス：") + app.Platform.Folder,
            QStringLiteral("バージョン：5.0.170"),
            QStringLiteral("Windowsバージョン：6.01"),
            QStringLiteral("エラーが発生した場合，このファイルも作者までお送り下さい．"),
            QString(64, u'-')};
}

QString Lines(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

}  // namespace

class TestErrorLog : public QObject {
    Q_OBJECT
private slots:
    void oneBlockOfNineLines()
    {
        AppFixture app;
        QVERIFY(WriteErrorLog(28663));
        const QByteArray bytes = app.ReadFile("Error");
        bool ok = false;
        QCOMPARE(DecodeCp932(bytes, &ok), Lines(Block(28663, app)));
        QVERIFY(ok);
        // Code page 932 bytes: the ideographic space of the title is 0x81 0x40.
        QVERIFY(bytes.startsWith(QByteArray("Kovrina\x81\x40", 9)));
        QCOMPARE(bytes.count("\r\n"), 9);
        QVERIFY(!bytes.contains("\n\r\n"));
    }

    void laterBlocksAreAppended()
    {
        AppFixture app;
        app.WriteFile("Error", "earlier\r\n");
        QVERIFY(WriteErrorLog(0));
        QVERIFY(WriteErrorLog(-5));
        QCOMPARE(DecodeCp932(app.ReadFile("Error")),
                 QStringLiteral("earlier\r\n") + Lines(Block(0, app)) + Lines(Block(-5, app)));
    }

    void versionNumber_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("text");
        QTest::newRow("4.0") << 4 << 0 << "4.00";
        QTest::newRow("4.10") << 4 << 10 << "4.10";
        QTest::newRow("5.1 is 5.01") << 5 << 1 << "5.01";
        QTest::newRow("10.0") << 10 << 0 << "10.00";
        QTest::newRow("kernel 6.1") << 6 << 1 << "6.01";
        QTest::newRow("kernel 5.15") << 5 << 15 << "5.15";
        // "##" writes no digit for a whole part of 0.
        QTest::newRow("major 0 has no whole digits") << 0 << 50 << ".50";
    }
    void versionNumber()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(QString, text);
        AppFixture app;
        app.Platform.OsMajor = major;
        app.Platform.OsMinor = minor;
        QCOMPARE(WindowsVersionNumber(), float(major + minor / 100.0));
        QVERIFY(WriteErrorLog(1));
        QVERIFY(DecodeCp932(app.ReadFile("Error")).contains(QStringLiteral("\r\nWindowsバージョン：") + text + QStringLiteral("\r\n")));
    }

    // A log that cannot be written is passed over; the caller reports the error anyway.
    void unwritableLogIsPassedOver()
    {
        AppFixture app;
        QVERIFY(QDir(app.Platform.Folder).mkdir("Error"));
        const Result logged = WriteErrorLog(7);
        QVERIFY(!logged);
        QCOMPARE(logged.Reason(), QStringLiteral("同じ名前のフォルダがあります．"));
        QVERIFY(QFileInfo(app.PathOf("Error")).isDir());
    }

    // A FIFO in the log's place is neither waited on nor replaced: before, the program hung
    // on its way to the end, waiting for a reader.
    void logThatIsAFifoIsPassedOverAtOnce()
    {
        AppFixture app;
        QCOMPARE(mkfifo(QFile::encodeName(app.PathOf("Error")).constData(), 0644), 0);
        alarm(10);   // a hang ends the test program, failing it
        const Result logged = WriteErrorLog(7);
        alarm(0);
        QVERIFY(!logged);
        QCOMPARE(logged.Reason(), QStringLiteral("通常のファイルではないので，書き込みません．"));
        struct stat info {};
        QCOMPARE(stat(QFile::encodeName(app.PathOf("Error")).constData(), &info), 0);
        QVERIFY(S_ISFIFO(info.st_mode));
    }
};

QTEST_MAIN(TestErrorLog)
#include "test_errorlog.moc"
