// kovrina-cli styles --write: a library rewritten through the style writer reads as the one it
// came from; with --style only that style's block changes; a library whose next style leans on
// the rewritten one's last line is refused and nothing is written.
#include "cli/CliCommands.h"
#include "core/Cp932.h"
#include "tests/support/CliRun.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QByteArray Library = "KOVRINA STYLE FILE\r\n# my styles\r\n"
                           "STYLENAME = A\r\nTEX = 3|10|20|-1|8|1|0|{TIT}\r\nTEX = 3|10|300\r\n\r\n"
                           "# second\r\nSTYLENAME = B\r\nLIN = 1|0|0|100|100\r\nTEX = 3|5|5|-1|9|0|0|{ART}\r\n";

}  // namespace

class TestCliStylesWrite : public QObject {
    Q_OBJECT
private slots:
    void everyStyleRewritten();
    void oneStyleKeepsEveryOtherByte();
    void leaningStyleRefused();
    void commentsOfTheShippedLibraryStay();
    void rewrittenInPlace();
    void usage_data();
    void usage();
};

void TestCliStylesWrite::everyStyleRewritten()
{
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.sty"));
    const QString out = dir.filePath(QStringLiteral("out.sty"));
    WriteBytes(in, Library);
    const CliRun write = RunInProcess({QStringLiteral("styles"), in, QStringLiteral("--write"), out});
    QCOMPARE(write.Status, Exit_Success);
    QCOMPARE(write.Err, QByteArray());
    const QByteArray written = ReadBytes(out);
    // The short line that took its values from the line before now gives them itself.
    QVERIFY(written.contains("TEX = 3|10|300|-1|8|1|0|{TIT}|\r\n"));
    QVERIFY(written.startsWith("KOVRINA STYLE FILE\r\n# my styles\r\nSTYLENAME = A\r\n"));
    QVERIFY(written.contains("\r\n\r\n# second\r\nSTYLENAME = B\r\n"));
    QCOMPARE(RunInProcess({QStringLiteral("styles"), out}).Out, RunInProcess({QStringLiteral("styles"), in}).Out);
}

void TestCliStylesWrite::oneStyleKeepsEveryOtherByte()
{
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.sty"));
    const QString out = dir.filePath(QStringLiteral("out.sty"));
    WriteBytes(in, Library);
    const CliRun write = RunInProcess({QStringLiteral("styles"), in, QStringLiteral("--write"), out,
                                       QStringLiteral("--style"), QStringLiteral("2")});
    QCOMPARE(write.Status, Exit_Success);
    const QByteArray written = ReadBytes(out);
    const qsizetype b = Library.indexOf("STYLENAME = B");
    QCOMPARE(written.first(b), Library.first(b));
    QCOMPARE(written.sliced(b), QByteArray("STYLENAME = B\r\nCOMMENT = \r\n") + ToCp932(QStringLiteral("FONTNAME = ＭＳ Ｐゴシック")) +
                                    "\r\nFONTSIZE = 9\r\nFONTBOLD = -1\r\nFONTITALIC = -1\r\n"
                                    "LIN = 1|0|0|100|100|1|0|{TIT}|\r\nTEX = 3|5|5|-1|9|0|0|{ART}|\r\n");
    const CliRun missing = RunInProcess({QStringLiteral("styles"), in, QStringLiteral("--write"), out,
                                         QStringLiteral("--style"), QStringLiteral("3")});
    QCOMPARE(missing.Status, Exit_FileFailed);
    QVERIFY(QString::fromUtf8(missing.Err).contains(QStringLiteral("スタイル 3 はありません（スタイルは 2 個です）．")));
    QCOMPARE(ReadBytes(out), written);
}

void TestCliStylesWrite::leaningStyleRefused()
{
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.sty"));
    const QString out = dir.filePath(QStringLiteral("out.sty"));
    // Style B's first text has only three values: the rest come from A's last line, a comment
    // whose values after the first a comment never keeps, and the writer leaves out.
    const QByteArray leaning = "KOVRINA STYLE FILE\r\nSTYLENAME = A\r\nCOMMENT = c|1|2|-1|8|1|0|{TIT}|\r\n"
                               "STYLENAME = B\r\nTEX = 3|5|5\r\n";
    WriteBytes(in, leaning);
    WriteBytes(out, "old");
    const CliRun write = RunInProcess({QStringLiteral("styles"), in, QStringLiteral("--write"), out,
                                       QStringLiteral("--style"), QStringLiteral("1")});
    QCOMPARE(write.Status, Exit_FileFailed);
    QVERIFY2(QString::fromUtf8(write.Err).contains(QStringLiteral("スタイル 2 は前の行から引き継ぐ値に頼っている")), write.Err.constData());
    QCOMPARE(ReadBytes(out), QByteArray("old"));
    // Without --style every style is written whole, and the library draws as before.
    QCOMPARE(RunInProcess({QStringLiteral("styles"), in, QStringLiteral("--write"), out}).Status, Exit_Success);
    QCOMPARE(RunInProcess({QStringLiteral("styles"), out}).Out, RunInProcess({QStringLiteral("styles"), in}).Out);
}

namespace {

QByteArray ShippedLibrary()
{
    QFile file(QStringLiteral(KV_SOURCE_DIR "/data/Kovrina.sty"));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QList<QByteArray> CommentLines(const QByteArray& library)
{
    QList<QByteArray> comments;
    for (const QByteArray& line : library.split('\n'))
        if (line.trimmed().startsWith('#'))
            comments << line;
    return comments;
}

// Where the line that starts with `start` stands in the block of the style named `style`.
qsizetype LineInStyle(const QByteArray& library, const QString& style, const QByteArray& start)
{
    const qsizetype block = library.indexOf("STYLENAME = " + ToCp932(style) + "\r\n");
    return block < 0 ? -1 : library.indexOf("\r\n" + start, block) + 2;
}

}  // namespace

// The shipped library, and the same with notes that its user wrote inside a style (one of
// them a line put out of use with "#"), written again: every comment stays where it stood,
// before the line of the element it is about, and the styles read as before.
void TestCliStylesWrite::commentsOfTheShippedLibraryStay()
{
    QTemporaryDir dir;
    const QByteArray shipped = ShippedLibrary();
    QVERIFY(CommentLines(shipped).size() > 50);
    const QString style = QStringLiteral("MDディスク面ラベル");
    const QByteArray frameNote = ToCp932(QStringLiteral("# 外枠：シールの縁に合わせてある\r\n"));
    const QByteArray circleNote = ToCp932(QStringLiteral("# 中心の穴のまわり．外側の円は使わないことにした\r\n#CIR = 3|2620|1420|300|0|360\r\n"));
    QByteArray annotated = shipped;
    annotated.insert(LineInStyle(annotated, style, "CIR = "), circleNote);
    annotated.insert(LineInStyle(annotated, style, "BOX = "), frameNote);
    QVERIFY(annotated.size() == shipped.size() + frameNote.size() + circleNote.size());

    const QString plainIn = dir.filePath(QStringLiteral("plain.sty"));
    const QString plainOut = dir.filePath(QStringLiteral("plain-out.sty"));
    const QString in = dir.filePath(QStringLiteral("in.sty"));
    const QString out = dir.filePath(QStringLiteral("out.sty"));
    WriteBytes(plainIn, shipped);
    WriteBytes(in, annotated);
    QCOMPARE(RunInProcess({QStringLiteral("styles"), plainIn, QStringLiteral("--write"), plainOut}).Status, Exit_Success);
    const CliRun write = RunInProcess({QStringLiteral("styles"), in, QStringLiteral("--write"), out});
    QCOMPARE(write.Status, Exit_Success);
    QCOMPARE(write.Err, QByteArray());

    // The shipped comments, all of them, in their order.
    const QByteArray plain = ReadBytes(plainOut);
    QCOMPARE(CommentLines(plain), CommentLines(shipped));
    // The user's notes before the rewritten lines of the same frame and circle, and nothing else
    // different from the library written without them.
    QByteArray expected = plain;
    expected.insert(LineInStyle(expected, style, "CIR = "), circleNote);
    expected.insert(LineInStyle(expected, style, "BOX = "), frameNote);
    QCOMPARE(ReadBytes(out), expected);
    QCOMPARE(RunInProcess({QStringLiteral("styles"), out}).Out, RunInProcess({QStringLiteral("styles"), plainIn}).Out);
}

// Written back onto itself, the library is read and replaced once, and leaves no lock behind.
void TestCliStylesWrite::rewrittenInPlace()
{
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.sty"));
    const QString copy = dir.filePath(QStringLiteral("copy.sty"));
    const QString out = dir.filePath(QStringLiteral("out.sty"));
    WriteBytes(in, Library);
    WriteBytes(copy, Library);
    QCOMPARE(RunInProcess({QStringLiteral("styles"), copy, QStringLiteral("--write"), out}).Status, Exit_Success);
    const CliRun write = RunInProcess({QStringLiteral("styles"), in, QStringLiteral("--write"), in});
    QCOMPARE(write.Status, Exit_Success);
    QCOMPARE(write.Err, QByteArray());
    QCOMPARE(ReadBytes(in), ReadBytes(out));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"copy.sty", "in.sty", "out.sty"}));
}

void TestCliStylesWrite::usage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("--style needs --write") << QStringList{"styles", "a.sty", "--style", "2"}
                                           << QStringLiteral("--style には --write が必要です．");
    QTest::newRow("--write needs a name") << QStringList{"styles", "a.sty", "--write="}
                                          << QStringLiteral("--write の出力ファイル名が空です．");
    QTest::newRow("a style number beyond 99") << QStringList{"styles", "a.sty", "--write", "b.sty", "--style", "100"}
                                              << QStringLiteral("--style の値「100」は使えません（1 から 99 の整数）．");
}

void TestCliStylesWrite::usage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const CliRun run = RunInProcess(arguments);
    QCOMPARE(run.Status, Exit_Usage);
    QVERIFY2(QString::fromUtf8(run.Err).contains(message), run.Err.constData());
}

QTEST_GUILESS_MAIN(TestCliStylesWrite)
#include "test_cli_styles_write.moc"
