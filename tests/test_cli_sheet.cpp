// kovrina-cli sheets and sheet: the sheet file as JSON, and labels of several files placed on
// sheets, in process and as the built program.
#include "cli/CliCommands.h"
#include "sheets/SheetFile.h"
#include "tests/support/AppFixture.h"
#include "tests/support/CliRun.h"
#include "tests/support/LabelBytes.h"
#include "tests/support/TestFiles.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A label of the title and elements on a style without a font of its own.
QByteArray SheetLabelBytes(const QString& title, const QStringList& elements)
{
    // The elements follow the eight style values as one flat run of strings, ten for each element:
    // the kind, then values 0 to 8. A list whose length is not a multiple of ten would shift the
    // fields of whatever element is added after it, so unused values stay in as empty strings.
    return Version5File({title, "", "74:00", "MD", "", "", "", ""},
                        QStringList{"0", "0", "ＭＳ Ｐゴシック", "9", "False", "False", "0", "0"} + elements);
}

// A line from the label's corner on stickers, and the title; kind, then values 0 to 8.
const QStringList CornerElements = {"1", "2", "0", "0", "10", "0", "", "", "", "",
                                    "4", "2", "0", "0", "0", "9", "0", "0", "{TIT}", ""};
// A circle whose start angle is beyond a full turn cannot be drawn.
const QStringList BadElements = {"3", "2", "0", "0", "10", "400", "0", "", "", ""};

// LABELS gives columns, rows, left, top, width, height, and the steps across and down, in twips.
// 2|1|100|200|2000|1000|3000|0 is two stickers at x 100 and 3100; 1|2|0|1000|500|100|0|200 is two
// at y 1000 and 1200. The second sheet has no PAPER, to get the default one, and two LABELS lines,
// to have positions counted on from one grid to the next.
const QByteArray Sheets =
    "KOVRINA SHEET FILE\r\n"
    "SHEETNAME = Two by one\r\n"
    "COMMENT = 2 labels\r\n"
    "PAPER = 6000|3000\r\n"
    "LABELS = 2|1|100|200|2000|1000|3000|0\r\n"
    "SHEETNAME = Grids\r\n"
    "LABELS = 1|1|0|0|500|500|0|0\r\n"
    "LABELS = 1|2|0|1000|500|100|0|200\r\n";

// Counts the page objects in the raw bytes of a PDF, which works only while they stand
// uncompressed in the file. A file that cannot be opened gives -1, which no expected page count
// equals.
int PdfPages(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // Latin-1 turns every byte into one character, so binary streams do not upset the search. The
    // lookahead passes over /Type /Pages, the node of the page tree, which would otherwise be
    // counted as a page.
    return static_cast<int>(QString::fromLatin1(f.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

}  // namespace

// The tests share one temporary folder. init writes the four input files again before each test
// and each data row but removes nothing, so an output made by one test is still there for the
// next. Qt Test runs the slots in the order they are declared, and a test that checks for the
// absence of a file depends on that order.
class CliSheetTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // A failed check in init makes Qt Test skip the test function, so no test runs without its
        // folder.
        QVERIFY(dir_.isValid());
        Write("sheets.sht", Sheets);
        Write("a.KVT", SheetLabelBytes("A", CornerElements));
        Write("b.KVT", SheetLabelBytes("B", CornerElements));
        Write("bad.KVT", SheetLabelBytes("Bad", BadElements));
    }

    void sheetsAsJson()
    {
        const CliRun run = RunInProcess({"sheets", Path("sheets.sht")});
        QCOMPARE(run.Status, Exit_Success);
        QCOMPARE(run.Err, QByteArray());
        const QJsonObject json = run.Json();
        QCOMPARE(json.value("Count").toInt(), 2);
        const QJsonArray sheets = json.value("Sheets").toArray();
        QCOMPARE(sheets.size(), 2);
        const QJsonObject first = sheets[0].toObject();
        // QJsonObject keeps its keys sorted, so this list is alphabetical and does not show the
        // order in which the command sets them. Comparing the whole list also catches a key added
        // later.
        QCOMPARE(first.keys(), QStringList({"Comment", "Name", "Paper", "Positions"}));
        QCOMPARE(first.value("Name").toString(), QStringLiteral("Two by one"));
        QCOMPARE(first.value("Comment").toString(), QStringLiteral("2 labels"));
        QCOMPARE(first.value("Paper").toArray(), QJsonArray({6000, 3000}));
        // Each position is left, top, width and height. The second is one step to the right of the
        // first: 100 + 3000 = 3100, with the same top because there is one row.
        QCOMPARE(first.value("Positions").toArray(),
                 QJsonArray({QJsonArray({100, 200, 2000, 1000}), QJsonArray({3100, 200, 2000, 1000})}));
        const QJsonObject second = sheets[1].toObject();
        // Without a PAPER line a sheet gets A4, not the paper of the sheet before it in the file.
        QCOMPARE(second.value("Paper").toArray(), QJsonArray({A4WidthTwips, A4HeightTwips}));
        QCOMPARE(second.value("Positions").toArray().size(), 3);
        // The first LABELS line gives one position and the second gives two, in file order. The
        // last is the second row of the second grid: 1000 + 200 = 1200.
        QCOMPARE(second.value("Positions").toArray()[2].toArray(), QJsonArray({0, 1200, 500, 100}));
    }

    void sheetsProblemsGoToTheErrorStream()
    {
        Write("odd.sht", "KOVRINA SHEET FILE\r\nSHEETNAME = A\r\nWIDTH = 3\r\nLABELS = 1|1|0|0|5|5|0|0\r\n");
        const CliRun run = RunInProcess({"sheets", Path("odd.sht")});
        QCOMPARE(run.Status, Exit_Success);
        QCOMPARE(run.ErrText(),
                 QStringLiteral("kovrina-cli: %1: 3 行目：「WIDTH」というキーはありません．\n").arg(Path("odd.sht")));
        QCOMPARE(run.Json().value("Sheets").toArray()[0].toObject().value("Positions").toArray().size(), 1);
    }

    // Lines that an editor on Linux added to a Windows file are lines; a sheet that gets no
    // position is named on the error stream.
    void sheetsOfLineFeedLinesAndEmptySheets()
    {
        Write("lf.sht", "KOVRINA SHEET FILE\r\nSHEETNAME = A\nLABELS = 1|1|0|0|5|5|0|0\nSHEETNAME = Bare\n");
        const CliRun run = RunInProcess({"sheets", Path("lf.sht")});
        QCOMPARE(run.Status, Exit_Success);
        QCOMPARE(run.ErrText(), QStringLiteral("kovrina-cli: %1: 4 行目：シート「Bare」にラベルの位置 (LABELS) がありません．\n").arg(Path("lf.sht")));
        const QJsonArray sheets = run.Json().value("Sheets").toArray();
        // The sheet without positions still counts as a sheet. Dropping it would change the
        // numbers of the sheets after it, and --sheet selects by number.
        QCOMPARE(sheets.size(), 2);
        QCOMPARE(sheets[0].toObject().value("Positions").toArray().size(), 1);
    }

    // A PNG is drawn whole in memory: one of too many pixels is refused before anything is
    // made, and an older output stays as it was.
    void pngOfTooManyPixelsIsRefused()
    {
        // At 300 dpi 113385 twips are 113385 × 300 / 1440 = 23621.9, so 23622 pixels a side and
        // about 558 million in all, far over the limit of 150 million.
        Write("big.sht", "KOVRINA SHEET FILE\r\nSHEETNAME = Big\r\nPAPER = 113385|113385\r\nLABELS = 1|1|0|0|500|500|0|0\r\n");
        Write("big.png", "old");
        const CliRun run = RunInProcess({"sheet", Path("a.KVT"), "--sheets", Path("big.sht"), "--sheet", "1", "-o", Path("big.png")});
        QCOMPARE(run.Status, Exit_FileFailed);
        QCOMPARE(run.ErrText(), QStringLiteral("kovrina-cli: %1: PNG の画素が多すぎます（23622 × 23622 画素．150000000 画素まで）．--dpi を小さくして下さい．\n")
                                    .arg(Path("big.png")));
        QCOMPARE(Read("big.png"), QByteArray("old"));
        // The same sheet goes to a PDF, because the limit is on pixels and not on the size of the
        // paper.
        const CliRun pdf = RunInProcess({"sheet", Path("a.KVT"), "--sheets", Path("big.sht"), "--sheet", "1", "-o", Path("big.pdf")});
        QCOMPARE(pdf.Status, Exit_Success);
    }

    void sheetsFailures()
    {
        const CliRun missing = RunInProcess({"sheets", Path("none.sht")});
        QCOMPARE(missing.Status, Exit_FileFailed);
        QCOMPARE(missing.ErrText(), QStringLiteral("kovrina-cli: %1: ファイルが見つかりません．\n").arg(Path("none.sht")));
        // This file exists and can be read, but it opens with the header of a style library. The
        // command must refuse it instead of giving an empty list of sheets.
        Write("style.sty", "KOVRINA STYLE FILE\r\n");
        const CliRun wrong = RunInProcess({"sheets", Path("style.sty")});
        QCOMPARE(wrong.Status, Exit_FileFailed);
        QVERIFY(wrong.ErrText().contains(QStringLiteral("シート定義ファイルではありません")));
    }

    void sheetsBesideTheProgram()
    {
        // With no file named the command has to find its own sheet file, so this runs the built
        // program and not the command in process.
        const CliRun run = RunProgram({"sheets"});
        QCOMPARE(run.Status, Exit_Success);
        // The expected count and name are read from the source tree's copy, so that editing the
        // shipped sheets does not break the test.
        const SheetFileRead shipped = ReadSheetFile(QStringLiteral(KV_SOURCE_DIR "/data/Kovrina.sht"));
        QCOMPARE(run.Json().value("Count").toInt(), shipped.Sheets.size());
        QCOMPARE(run.Json().value("Sheets").toArray()[0].toObject().value("Name").toString(), shipped.Sheets[0].Name);
    }

    // Each label goes on once. Starting at position 2 leaves one free place on the first page, so
    // a takes it and b opens a new page at position 1.
    void traceWithPageBreaks()
    {
        // Two positions: a from position 2, then b twice on the next sheet.
        const CliRun run = RunInProcess({"sheet", Path("a.KVT"), Path("b.KVT"), "--sheets", Path("sheets.sht"), "--sheet",
                                         "1", "--start", "2", "--copies", "1", "--offset", "5,-5", "--trace"});
        QCOMPARE(run.Status, Exit_Success);
        QCOMPARE(run.Err, QByteArray());
        const QStringList lines = run.OutLines();
        // The offset of 5,-5 moves every position: a's corner 3100,200 becomes 3105,195 and b's
        // 100,200 becomes 105,195. DrawBox is in the filter so that an outline drawn without
        // --outline would break the comparison.
        QCOMPARE(lines.filter(QRegularExpression("^(DrawLine|PrintLine|NewPage|DrawBox)")),
                 QStringList({"DrawLine 3105 195 3115 195", "PrintLine \"A\"", "NewPage", "DrawLine 105 195 115 195",
                              "PrintLine \"B\""}));
        QVERIFY(!lines.contains(QStringLiteral("FillBox")));
    }

    // A one-off scale scales the sheet's drawing about the paper's corner, each axis by its own.
    void traceWithAScale()
    {
        // Position 2 lies away from the paper's corner, so the trace can tell scaling about that
        // corner from scaling about the label's own, which would leave the line's start at
        // 3100,200.
        const QStringList job = {"sheet", Path("a.KVT"), "--sheets", Path("sheets.sht"), "--sheet", "1", "--start", "2", "--trace"};
        const CliRun plain = RunInProcess(job);
        const CliRun scaled = RunInProcess(job + QStringList{"--scale-x", "1.1", "--scale-y", "0.9"});
        QCOMPARE(scaled.Status, Exit_Success);
        QCOMPARE(plain.OutLines().filter("DrawLine"), QStringList{"DrawLine 3100 200 3110 200"});
        // The corner scales along with the line: 3100 × 1.1 = 3410, 3110 × 1.1 = 3421 and 200 ×
        // 0.9 = 180.
        QCOMPARE(scaled.OutLines().filter("DrawLine"), QStringList{"DrawLine 3410 180 3421 180"});
        // Out of what a printer can be off by: a usage error.
        QCOMPARE(RunInProcess(job + QStringList{"--scale-x", "1.5"}).Status, Exit_Usage);
    }

    void outlineAndSecondGrid()
    {
        // Positions are numbered across the sheet's two grids. Position 1 is the single sticker of
        // the first grid, so two copies from position 2 fill the second grid and need no new page.
        const CliRun run = RunInProcess({"sheet", Path("a.KVT"), "--sheets", Path("sheets.sht"), "--sheet", "2", "--start",
                                         "2", "--copies", "2", "--outline", "--trace"});
        QCOMPARE(run.Status, Exit_Success);
        // DrawBox takes left, top, right and bottom, so the sticker of 500 by 100 at 0,1000 ends
        // at 500,1100. Its outline comes before the label's own line.
        QCOMPARE(run.OutLines().filter(QRegularExpression("^(DrawBox|DrawLine|NewPage)")),
                 QStringList({"DrawBox 0 1000 500 1100", "DrawLine 0 1000 10 1000", "DrawBox 0 1200 500 1300",
                              "DrawLine 0 1200 10 1200"}));
    }

    // The shipped sheets and library: a label's own style that does not fit is drawn with the
    // library style that does and told; a chosen style that runs over is told and drawn; one
    // that cannot go on the sheet at all stops the command.
    void sheetAndStyleRule_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("traced");   // a line the trace holds, or empty
        const QString lib = QStringLiteral(KV_SOURCE_DIR "/data/Kovrina.sty");
        QTest::newRow("a landscape face on J8667 takes the portrait style, spine turned")
            << QStringList{"--sheet", "7"} << int(Exit_Success)
            << "kovrina-cli: face.KVT: スタイルがシートに合わないので，スタイル 8「縦長ディスク面＋背」で描きます．"
            << "Turn 524 765";
        // The frame of 2976 by 2098 starts at the sticker's corner 1,27, so it ends at 1 + 2976 =
        // 2977 and 27 + 2098 = 2125.
        QTest::newRow("the same face on a face sheet is its own")
            << QStringList{"--sheet", "1"} << int(Exit_Success) << QString() << "DrawBox 1 27 2977 2125";
        // Unlike the label's own style in the first row, a style chosen with --style is not
        // exchanged for another one; it is only told.
        QTest::newRow("a chosen style larger than the sticker is told and drawn")
            << QStringList{"--sheet", "7", "--library", lib, "--style", "3"} << int(Exit_Success)
            << "kovrina-cli: face.KVT: このスタイルはシールより大きく，隣のシールにはみ出します．" << "Turn 524 765";
        // No trace is expected here, and the empty last column turns that check off.
        QTest::newRow("a chosen landscape face on portrait stickers is refused")
            << QStringList{"--sheet", "7", "--library", lib, "--style", "2"} << int(Exit_FileFailed)
            << "縦横が逆です" << QString();
    }

    void sheetAndStyleRule()
    {
        QFETCH(QStringList, options);
        QFETCH(int, status);
        QFETCH(QString, told);
        QFETCH(QString, traced);
        // The shipped face label's frame and title, in a label file, which keeps no parts.
        Write("face.KVT", SheetLabelBytes("Face", {"2", "3", "0", "0", "2976", "2098", "", "", "", "",
                                                    "4", "3", "150", "130", "-1", "12", "1", "0", "{TIT}", "2676x300"}));
        const CliRun run = RunInProcess(QStringList{"sheet", Path("face.KVT"), "--sheets", QStringLiteral(KV_SOURCE_DIR "/data/Kovrina.sht")} +
                                        options + QStringList{"--trace"});
        QCOMPARE(run.Status, status);
        // The messages hold the full path of the label. Taking out the temporary folder and its
        // slash lets the rows name face.KVT alone.
        const QString err = run.ErrText().replace(Path(QString()) + u'/', QString());
        // An empty told demands a silent error stream, while other texts need only be part of it.
        // A new row that expects a message must therefore give one.
        if (told.isEmpty())
            QCOMPARE(err, QString());
        else
            QVERIFY2(err.contains(told), qPrintable(err));
        if (!traced.isEmpty())
            QVERIFY2(run.OutLines().contains(traced), qPrintable(run.OutLines().join(u'\n')));
    }

    void oneLibraryStyleForAll()
    {
        // The single box looks nothing like the labels' own line and title, so anything of their
        // own styles would show in the trace.
        Write("lib.sty", "KOVRINA STYLE FILE\r\nSTYLENAME = S\r\nBOX = 2|0|0|50|60\r\n");
        const CliRun run = RunInProcess({"sheet", Path("a.KVT"), Path("b.KVT"), "--sheets", Path("sheets.sht"), "--sheet",
                                         "1", "--library", Path("lib.sty"), "--trace"});
        QCOMPARE(run.Status, Exit_Success);
        // The whole trace is compared. Both labels are drawn with the library's style without
        // --style being given, and two labels on two positions need no page break.
        QCOMPARE(run.OutLines(), QStringList({"DrawBox 100 200 150 260", "DrawBox 3100 200 3150 260"}));
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // Sheet 1 has two positions, so 3 is the first start that is too high. This limit comes
        // from the sheet file, as does the next row's, while a zero is refused as a value.
        QTest::newRow("start beyond the sheet") << QStringList{"--sheet", "1", "--start", "3"} << "--start 3：";
        QTest::newRow("sheet beyond the count") << QStringList{"--sheet", "3"} << "--sheet 3：シートは 2 枚です．";
        QTest::newRow("a zero count") << QStringList{"--sheet", "1", "--copies", "0"} << "--copies の値「0」";
        QTest::newRow("no sheet number") << QStringList{} << "--sheet でシートの番号を指定して下さい．";
        QTest::newRow("a zero sheet number") << QStringList{"--sheet", "0"} << "--sheet の値「0」";
    }

    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        // The common arguments ask for a trace, so the empty output checked below shows that no
        // drawing began before the error was found.
        const CliRun run = RunInProcess(QStringList{"sheet", Path("a.KVT"), "--sheets", Path("sheets.sht"), "--trace"} +
                                        arguments);
        QCOMPARE(run.Status, Exit_Usage);
        QVERIFY2(run.ErrText().contains(message), qPrintable(run.ErrText()));
        QCOMPARE(run.Out, QByteArray());
    }

    void unreadableLabelStopsEverything()
    {
        // The first label is readable and the second is not. The old contents must survive, so
        // every label has to be read before the output is touched.
        Write("old.pdf", "old");
        const CliRun run = RunInProcess({"sheet", Path("a.KVT"), Path("none.KVT"), "--sheets", Path("sheets.sht"),
                                         "--sheet", "1", "-o", Path("old.pdf")});
        QCOMPARE(run.Status, Exit_FileFailed);
        QCOMPARE(run.ErrText(), QStringLiteral("kovrina-cli: %1: ファイルが見つかりません．\n").arg(Path("none.KVT")));
        QCOMPARE(Read("old.pdf"), QByteArray("old"));
    }

    void drawFailureNamesTheLabel()
    {
        // Unlike a file that cannot be read, bad.KVT loads and fails only when its circle is
        // drawn, after a.KVT has been drawn already.
        const QStringList common = {"sheet", Path("a.KVT"), Path("bad.KVT"), "--sheets", Path("sheets.sht"), "--sheet", "1"};
        const CliRun trace = RunInProcess(common + QStringList{"--trace"});
        QCOMPARE(trace.Status, Exit_FileFailed);
        // A trace keeps what was drawn before the failure and ends with the failed element, number
        // 0 because it is the label's only one.
        QVERIFY(trace.OutLines().last().startsWith(QStringLiteral("Failed 0 ")));
        QVERIFY(trace.ErrText().startsWith(QStringLiteral("kovrina-cli: %1: ラベルスタイルの要素 0 を").arg(Path("bad.KVT"))));
        const CliRun pdf = RunInProcess(common + QStringList{"-o", Path("out.pdf")});
        QCOMPARE(pdf.Status, Exit_FileFailed);
        // out.pdf must not exist yet in the shared folder, so this test has to stay before
        // filesOnePagePerSheet, which makes a file of that name.
        QVERIFY(!QFile::exists(Path("out.pdf")));
    }

    void filesOnePagePerSheet()
    {
        // Three copies of two labels are six stickers, and at two positions a page they take three
        // pages.
        const QStringList common = {"sheet", Path("a.KVT"), Path("b.KVT"), "--sheets", Path("sheets.sht"),
                                    "--sheet", "1", "--copies", "3"};
        const CliRun pdf = RunProgram(common + QStringList{"-o", Path("out.pdf")});
        QCOMPARE(pdf.Status, Exit_Success);
        QCOMPARE(PdfPages(Path("out.pdf")), 3);
        const CliRun png = RunProgram(common + QStringList{"-o", Path("out.png")});
        QCOMPARE(png.Status, Exit_Success);
        const QImage image(Path("out.png"));
        // The paper of 6000 x 3000 twips at 300 dpi.
        QCOMPARE(image.size(), QSize(1250, 625));
        const CliRun svg = RunProgram(common + QStringList{"-o", Path("out.svg")});
        QCOMPARE(svg.Status, Exit_Success);
        const QString text = QString::fromUtf8(Read("out.svg"));
        // An SVG holds the three pages in one drawing, one below the other: 3 × 3000 = 9000 twips
        // high and one page wide.
        QVERIFY2(text.contains(QStringLiteral("viewBox=\"0 0 6000 9000\"")), qPrintable(text.left(400)));
    }

private:
    QString Path(const QString& name) const { return dir_.filePath(name); }
    void Write(const QString& name, const QByteArray& bytes) const { WriteBytes(Path(name), bytes); }
    QByteArray Read(const QString& name) const { return ReadBytes(Path(name)); }

    // The folder and everything in it are deleted when the test object is destroyed.
    QTemporaryDir dir_;
};

// The class is declared in a source file, so the moc output for its Q_OBJECT has to be included
// here, after the class.
QTEST_MAIN(CliSheetTest)
#include "test_cli_sheet.moc"
