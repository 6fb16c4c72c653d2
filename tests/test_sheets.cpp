// Sheets: the sheet file reader rule by rule, the placement of a label list on sheets, the
// drawing of a sheet's page, and the reading of the list's label files beside the open one.
#include "core/Cp932.h"
#include "core/Document.h"
#include "core/RecordingSurface.h"
#include "sheets/SheetFile.h"
#include "sheets/SheetLabelFile.h"
#include "sheets/SheetLayout.h"
#include "sheets/SheetPages.h"
#include "tests/support/AppFixture.h"
#include "tests/support/LabelBytes.h"

#include <QTest>
#include <memory>

namespace {

// Ends each line with CR LF, the last one too, so entry n of the list is line n of the file,
// counted from 1. Tests of LF, lone CR or a last line without an end build their bytes by hand.
QByteArray File(const QList<QByteArray>& lines)
{
    QByteArray out;
    for (const QByteArray& line : lines)
        out += line + "\r\n";
    return out;
}

// "Name [WxH] l,t,w,h l,t,w,h" for each sheet, "; " between sheets; then " !" and the line
// numbers of the problems.
QString Describe(const SheetFileRead& read)
{
    // A refused file gives one fixed text whatever the reason, so the rows for refusals do not
    // depend on the wording of messages.
    if (!read.Ok)
        return QStringLiteral("not read");
    QStringList sheets;
    for (const SheetStock& sheet : read.Sheets) {
        QString text = QStringLiteral("%1 [%2x%3]").arg(sheet.Name).arg(sheet.PaperWidth).arg(sheet.PaperHeight);
        if (!sheet.Comment.isEmpty())
            text += QStringLiteral(" (%1)").arg(sheet.Comment);
        for (const SheetPosition& p : sheet.Positions)
            text += QStringLiteral(" %1,%2,%3,%4").arg(p.Left).arg(p.Top).arg(p.Width).arg(p.Height);
        sheets << text;
    }
    QString text = sheets.join(QStringLiteral("; "));
    // EmptySheets is left out here: a sheet without positions shows as "A [11906x16838]" with no "
    // !" after it.
    if (!read.Problems.isEmpty()) {
        QStringList lines;
        for (const SheetFileProblem& problem : read.Problems)
            lines << QString::number(problem.Line);
        text += QStringLiteral(" !") + lines.join(QLatin1Char(','));
    }
    return text;
}

// A style of one line from the label's corner, drawn on sticker sheets only, and a text
// drawn on plain paper only.
std::unique_ptr<LabelStyle> CornerStyle(const QString& mask = QStringLiteral("2"))
{
    auto style = std::make_unique<LabelStyle>();
    style->Elements[0].Kind = Kind_LIN;
    // The first value is the mask that chooses where an element is drawn: "2" for sticker sheets,
    // "1" for plain paper.
    style->Elements[0].Values[0] = mask;
    style->Elements[0].Values[1] = QStringLiteral("0");
    style->Elements[0].Values[2] = QStringLiteral("0");
    style->Elements[0].Values[3] = QStringLiteral("10");
    style->Elements[0].Values[4] = QStringLiteral("0");
    style->Elements[1].Kind = Kind_TEX;
    // Sheet pages must leave this text out. The tests compare all the recorded lines, so a page
    // drawn in plain-paper mode would fail on it.
    style->Elements[1].Values[0] = QStringLiteral("1");
    style->Elements[1].Values[7] = QStringLiteral("{TIT}");
    return style;
}

// The name is also the title text, and it is what the message of a failed drawing quotes, as in
// 「bad.KVT」.
SheetLabel Label(const QString& name, int count, const LabelStyle& style)
{
    SheetLabel label;
    label.Name = name;
    label.Texts[Field_Title] = name;
    label.Style = style;
    label.Count = count;
    return label;
}

// Sets no paper size, so the defaults of SheetStock stay; the tests that use it look only at
// positions and drawn lines.
SheetStock Stock(const QList<SheetPosition>& positions)
{
    SheetStock sheet;
    sheet.Name = QStringLiteral("test");
    sheet.Positions = positions;
    return sheet;
}

}  // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data fills
// the table for the slot of the same name, which then runs once for each row.
class SheetsTest : public QObject {
    Q_OBJECT
private slots:
    void reader_data();
    void reader();
    void readerMissingFile();
    void sheetsWithoutPositionsAreNamed();
    void outsideTextIsEscapedInProblems();
    void limits();
    void specialFilesAreRefused();
    void problemsMessageNamesFileAndLines();
    void shippedSheetFile();
    void placement_data();
    void placement();
    void pageOffsetsAndOrigin();
    void pageOutlineAndOneStyleForAll();
    void drawFailureNamesTheLabel();
    void labelFileReadLeavesOpenDocument();
    void labelFileFailures_data();
    void labelFileFailures();
};

void SheetsTest::reader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");

    const QByteArray h = "KOVRINA SHEET FILE";
    QTest::newRow("header alone gives no sheets") << File({h}) << QString();
    QTest::newRow("empty lines before the header are allowed")
        << File({"", "", "  " + h + "  ", "SHEETNAME = A"}) << "A [11906x16838]";
    // Only empty lines may come before the header; a comment line there already counts as the
    // first line and fails the comparison.
    QTest::newRow("a comment before the header is not a sheet file") << File({"# x", h}) << "not read";
    QTest::newRow("the header in other letter case is not a sheet file") << File({"Kovrina Sheet File"}) << "not read";
    QTest::newRow("the style header is not a sheet file") << File({"KOVRINA STYLE FILE"}) << "not read";
    // LABELS holds columns, rows, left, top, width, height, column step and row step. Here the
    // second column starts at 100 + 60 = 160 and the second row at 200 + 70 = 270. The comment
    // keeps its own "=", as a line is split at the first one.
    QTest::newRow("a grid is numbered row by row")
        << File({h, "SHEETNAME = A", "COMMENT = c = d", "LABELS = 2|2|100|200|50|40|60|70"})
        << "A [11906x16838] (c = d) 100,200,50,40 160,200,50,40 100,270,50,40 160,270,50,40";
    // LABELS lines add to the sheet instead of replacing each other. The second grid is one column
    // of two rows, with tops at 500 and 500 + 5 = 505.
    QTest::newRow("a second grid follows the first")
        << File({h, "SHEETNAME = A", "LABELS = 2|1|0|0|10|10|10|0", "LABELS = 1|2|0|500|30|5|0|5"})
        << "A [11906x16838] 0,0,10,10 10,0,10,10 0,500,30,5 0,505,30,5";
    QTest::newRow("named papers, any case")
        << File({h, "SHEETNAME = A", "PAPER = B5", "SHEETNAME = B", "PAPER = letter", "SHEETNAME = C", "PAPER = A4"})
        << "A [10318x14570]; B [12240x15840]; C [11906x16838]";
    QTest::newRow("paper in twips") << File({h, "SHEETNAME = A", "PAPER = 1000|2000"}) << "A [1000x2000]";
    // One bad value drops the whole PAPER line: the valid 2000 is not taken as the height either,
    // and the LABELS line after it still counts.
    QTest::newRow("paper that is no number is reported and stays A4")
        << File({h, "SHEETNAME = A", "PAPER = big|2000", "LABELS = 1|1|0|0|5|5|0|0"}) << "A [11906x16838] 0,0,5,5 !3";
    QTest::newRow("paper of no size is reported") << File({h, "SHEETNAME = A", "PAPER = 0|2000"}) << "A [11906x16838] !3";
    QTest::newRow("an unknown key is reported and the rest still read")
        << File({h, "SHEETNAME = A", "LABEL = 1|1|0|0|5|5|0|0", "SHEETNAME = B"}) << "A [11906x16838]; B [11906x16838] !3";
    QTest::newRow("keys count their letter case")
        << File({h, "SHEETNAME = A", "labels = 1|1|0|0|5|5|0|0"}) << "A [11906x16838] !3";
    QTest::newRow("a value that is no number drops its line only")
        << File({h, "SHEETNAME = A", "LABELS = 1|1|x|0|5|5|0|0", "LABELS = 1|1|7|0|5|5|0|0"})
        << "A [11906x16838] 7,0,5,5 !3";
    // 2.5 goes down to 2 and 3.5 goes up to 4; plain rounding of halves upwards would give 3 for
    // the first.
    QTest::newRow("fractions round halves to even")
        << File({h, "SHEETNAME = A", "LABELS = 1|1|2.5|3.5|5|5|0|0"}) << "A [11906x16838] 2,4,5,5";
    // Neither line is kept for later: sheet A starts with no comment and no position.
    QTest::newRow("keys before the first sheet are reported")
        << File({h, "COMMENT = x", "LABELS = 1|1|0|0|5|5|0|0", "SHEETNAME = A"}) << "A [11906x16838] !2,3";
    QTest::newRow("values a line does not give stay from the line before")
        << File({h, "SHEETNAME = A", "LABELS = 1|1|0|0|5|5|9|0", "LABELS = 2"})
        << "A [11906x16838] 0,0,5,5 0,0,5,5 9,0,5,5";
    // The key and value of the line before are still in force, so the same position is added twice
    // and no problem is reported.
    QTest::newRow("a line without = applies the line before once more")
        << File({h, "SHEETNAME = A", "LABELS = 1|1|3|0|5|5|0|0", "just text"}) << "A [11906x16838] 3,0,5,5 3,0,5,5";
    QTest::newRow("no columns is reported") << File({h, "SHEETNAME = A", "LABELS = 0|1|0|0|5|5|0|0"}) << "A [11906x16838] !3";
    QTest::newRow("no width is reported") << File({h, "SHEETNAME = A", "LABELS = 1|1|0|0|0|5|0|0"}) << "A [11906x16838] !3";
    // The comment sign may have spaces before it, and the key behind it opens no sheet X.
    QTest::newRow("comments and empty lines are skipped, the last line needs no line end")
        << QByteArray(h + "\r\n\r\n  # SHEETNAME = X\r\nSHEETNAME = A\r\nLABELS = 1|1|0|0|5|5|0|0") << "A [11906x16838] 0,0,5,5";
    // An editor on Linux ends lines with LF, and one that adds lines to a Windows file too.
    QTest::newRow("LF lines after a CR LF header are lines")
        << QByteArray(h + "\r\nSHEETNAME = A\nPAPER = 1000|2000\nLABELS = 1|1|0|0|5|5|0|0\n") << "A [1000x2000] 0,0,5,5";
    QTest::newRow("a file of LF lines only")
        << QByteArray(h + "\n\n# x\nSHEETNAME = A\nLABELS = 1|1|0|0|5|5|0|0") << "A [11906x16838] 0,0,5,5";
    QTest::newRow("CR alone ends a line") << QByteArray(h + "\rSHEETNAME = A\rLABELS = 1|1|0|0|5|5|0|0\r") << "A [11906x16838] 0,0,5,5";
    // The empty line counts too: header 1, SHEETNAME 2, empty 3, LABEL 4.
    QTest::newRow("LF lines count for the line numbers of problems")
        << QByteArray(h + "\nSHEETNAME = A\n\nLABEL = 1\n") << "A [11906x16838] !4";
    // The mark stands directly before the header, so it must be removed before the header is
    // compared.
    QTest::newRow("UTF-8 with a byte-order mark")
        << QByteArray("\xEF\xBB\xBF" + h + "\r\nSHEETNAME = " + QStringLiteral("面ラベル").toUtf8() + "\r\n") << "面ラベル [11906x16838]";
    // Without a mark the encoding has to be found from the bytes themselves. This name and the one
    // in the code page 932 row begin with the same characters in different bytes, and both must be
    // read correctly.
    QTest::newRow("UTF-8 without a byte-order mark")
        << QByteArray(h + "\nSHEETNAME = " + QStringLiteral("面ラベル").toUtf8() + "\nCOMMENT = " + QStringLiteral("ｱ〜").toUtf8() + "\n")
        << "面ラベル [11906x16838] (ｱ〜)";
    QTest::newRow("a byte-order mark and ASCII") << QByteArray("\xEF\xBB\xBF" + h + "\nSHEETNAME = A\n") << "A [11906x16838]";
    // The one trimming rule of the style and sheet files: spaces only.
    QTest::newRow("a tabbed name keeps its tabs") << File({h, "SHEETNAME = \tTabbed\t"}) << "\tTabbed\t [11906x16838]";
    QTest::newRow("a key with a tab beside it is an unknown key")
        << File({h, "SHEETNAME = A", "LABELS\t= 1|1|0|0|5|5|0|0"}) << "A [11906x16838] !3";
    QTest::newRow("paper beyond 2 m a side is reported and stays A4")
        << File({h, "SHEETNAME = A", "PAPER = 200000|200000", "PAPER = 113385|1000"}) << "A [113385x1000] !3";
    // The name ends in an ideographic space, which must stay, as only the plain space is trimmed.
    QTest::newRow("names in code page 932")
        << QByteArray(h + "\r\nSHEETNAME = " + ToCp932(QStringLiteral("面ラベル　")) + "\r\n") << "面ラベル　 [11906x16838]";
}

// ParseSheetFile takes the bytes directly, so no row needs a file on disk.
void SheetsTest::reader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QCOMPARE(Describe(ParseSheetFile(bytes)), expected);
}

// A sheet that ends up with no label position prints nothing: the problems message names it at
// its SHEETNAME line, among the other problems in the order of the lines.
void SheetsTest::sheetsWithoutPositionsAreNamed()
{
    const SheetFileRead read = ParseSheetFile(File({"KOVRINA SHEET FILE", "SHEETNAME = Full", "LABELS = 1|1|0|0|5|5|0|0",
                                                    "SHEETNAME = Empty", "LABEL = 1", "SHEETNAME = Bare"}));
    QCOMPARE(read.Sheets.size(), 3);
    QCOMPARE(read.EmptySheets.size(), 2);
    QCOMPARE(SheetFileProblemsMessage(QStringLiteral("x.sht"), read),
             QStringLiteral("シート定義ファイル (x.sht) に読めない行がありました．その行は使いません．\r\n"
                            "4 行目：シート「Empty」にラベルの位置 (LABELS) がありません．\r\n"
                            "5 行目：「LABEL」というキーはありません．\r\n"
                            "6 行目：シート「Bare」にラベルの位置 (LABELS) がありません．"));
    QVERIFY(ParseSheetFile(File({"KOVRINA SHEET FILE", "SHEETNAME = A", "LABELS = 1|1|0|0|5|5|0|0"})).EmptySheets.isEmpty());
}

// Keys and values from the file reach a message escaped, so that a control character or a
// change of writing direction cannot make one line look like two or hide its text.
void SheetsTest::outsideTextIsEscapedInProblems()
{
    // The length 8 is needed because the key holds a NUL byte, at which a plain string literal
    // would end. The three bytes before the x are U+202E, which turns the writing direction.
    const SheetFileRead read = ParseSheetFile(
        File({"KOVRINA SHEET FILE", "SHEETNAME = A", QByteArray("K\x1B\0Y = 1", 8), "LABELS = 1|\xE2\x80\xAEx|0|0|5|5|0|0"}));
    QCOMPARE(read.Problems.size(), 2);
    // The doubled backslashes stand for visible ones: the message shows the code of the character
    // as text, not the character. Value numbers in the next message count from 1.
    QCOMPARE(read.Problems[0].Text, QStringLiteral("「K\\x1B\\x00Y」というキーはありません．"));
    QCOMPARE(read.Problems[1].Text, QStringLiteral("LABELS の 2 番目の値「\\u202Ex」が数ではありません．"));
}

void SheetsTest::readerMissingFile()
{
    AppFixture app;
    const QString path = app.PathOf(QStringLiteral("none.sht"));
    const SheetFileRead read = ReadSheetFile(path);
    QVERIFY(!read.Ok);
    QCOMPARE(SheetFileFailureMessage(path, read),
             QStringLiteral("シート定義ファイル (%1) を読み込めませんでした．\r\nファイルが見つかりません．").arg(path));
    // A folder exists but cannot be read as a file. Only the presence of a reason is checked, not
    // its wording.
    const SheetFileRead folder = ReadSheetFile(app.Platform.Folder);
    QVERIFY(!folder.Ok);
    QVERIFY(!folder.Reason.isEmpty());
}

void SheetsTest::limits()
{
    QList<QByteArray> lines = {"KOVRINA SHEET FILE"};
    for (int i = 1; i <= 101; ++i)
        lines << "SHEETNAME = S" + QByteArray::number(i) << "LABELS = 1|1|0|0|5|5|0|0";
    const SheetFileRead many = ParseSheetFile(File(lines));
    QCOMPARE(many.Sheets.size(), MaxSheets);
    QCOMPARE(many.Sheets.last().Name, QStringLiteral("S99"));
    // The LABELS lines of the refused sheets must not land on S99, the last sheet that was kept.
    QCOMPARE(many.Sheets.last().Positions.size(), 1);
    QCOMPARE(many.Problems.size(), 1);
    QCOMPARE(many.Problems[0].Line, 2 + 2 * 99);

    const SheetFileRead huge =
        ParseSheetFile(File({"KOVRINA SHEET FILE", "SHEETNAME = A", "LABELS = 100000|100000|0|0|5|5|1|1", "LABELS = 1|1|0|0|5|5|0|0"}));
    QCOMPARE(huge.Sheets[0].Positions.size(), MaxSheetPositions);
    QCOMPARE(huge.Problems.size(), 2);
    QCOMPARE(huge.Problems[0].Line, 3);
    QCOMPARE(huge.Problems[1].Line, 4);

    // The columns start at 2147483000, 2147483400 and 2147483800. The last is beyond the largest
    // 32-bit int, 2147483647, so two positions stay and the line is reported once.
    const SheetFileRead far = ParseSheetFile(File({"KOVRINA SHEET FILE", "SHEETNAME = A", "LABELS = 3|1|2147483000|0|5|5|400|0"}));
    QCOMPARE(far.Sheets[0].Positions.size(), 2);
    QCOMPARE(far.Problems.size(), 1);
}

// /dev/zero never ends and /dev/null gives no bytes, yet both must give the same reason: the kind
// of file decides, before the contents matter.
void SheetsTest::specialFilesAreRefused()
{
    for (const char* path : {"/dev/zero", "/dev/null"}) {
        const SheetFileRead read = ReadSheetFile(QString::fromLatin1(path));
        QVERIFY2(!read.Ok, path);
        QCOMPARE(read.Reason, QStringLiteral("通常のファイルではありません．"));
    }
}

void SheetsTest::problemsMessageNamesFileAndLines()
{
    QList<QByteArray> lines = {"KOVRINA SHEET FILE", "SHEETNAME = A"};
    for (int i = 0; i < 12; ++i)
        lines << "WHAT = 1";
    // Both sheets have a position, so that only the lines of unknown keys are told.
    lines << "LABELS = 1|1|0|0|5|5|0|0" << "SHEETNAME = B" << "LABELS = 1|1|0|0|5|5|0|0";
    const SheetFileRead read = ParseSheetFile(File(lines));
    QCOMPARE(read.Sheets.size(), 2);
    const QString text = SheetFileProblemsMessage(QStringLiteral("/x/Kovrina.sht"), read);
    QVERIFY(text.startsWith(QStringLiteral("シート定義ファイル (/x/Kovrina.sht) に読めない行がありました．")));
    QVERIFY(text.contains(QStringLiteral("\r\n3 行目：「WHAT」というキーはありません．")));
    QVERIFY(text.contains(QStringLiteral("\r\n12 行目：")));
    QVERIFY(!text.contains(QStringLiteral("\r\n13 行目：")));
    QVERIFY(text.endsWith(QStringLiteral("\r\nほかに 2 行．")));
    // With neither problems nor empty sheets the message is an empty text.
    QCOMPARE(SheetFileProblemsMessage(QStringLiteral("a"), ParseSheetFile(File({"KOVRINA SHEET FILE"}))), QString());
}

void SheetsTest::shippedSheetFile()
{
    // KV_SOURCE_DIR has to be a string literal set by the build, as it is joined with the literal
    // beside it at compile time.
    const SheetFileRead read = ReadSheetFile(QStringLiteral(KV_SOURCE_DIR "/data/Kovrina.sht"));
    QVERIFY(read.Ok);
    // Describes a result that holds nothing but the problems, so that a failure prints their line
    // numbers.
    QCOMPARE(Describe(SheetFileRead{true, {}, {}, read.Problems, {}}), QString());
    QVERIFY(read.EmptySheets.isEmpty());
    QVERIFY(read.Sheets.size() >= 6);
    // Every position lies on its paper, and no two positions of a sheet overlap.
    for (const SheetStock& sheet : read.Sheets) {
        QVERIFY2(!sheet.Comment.isEmpty() && sheet.Comment.contains(QStringLiteral("mm")), qPrintable(sheet.Name));
        QVERIFY(!sheet.Positions.isEmpty());
        for (qsizetype i = 0; i < sheet.Positions.size(); ++i) {
            const SheetPosition& p = sheet.Positions[i];
            QVERIFY2(p.Left >= 0 && p.Top >= 0 && p.Left + p.Width <= sheet.PaperWidth &&
                         p.Top + p.Height <= sheet.PaperHeight,
                     qPrintable(sheet.Name));
            for (qsizetype j = 0; j < i; ++j) {
                const SheetPosition& q = sheet.Positions[j];
                // Two positions are apart when one ends at or before the start of the other,
                // across or down. The comparison includes equality because labels set edge to edge
                // share an edge.
                const bool apart = p.Left >= q.Left + q.Width || q.Left >= p.Left + p.Width ||
                                   p.Top >= q.Top + q.Height || q.Top >= p.Top + p.Height;
                QVERIFY2(apart, qPrintable(sheet.Name));
            }
        }
    }
    // The face labels of 52.5 x 37 mm, edge to edge, 4 x 8 on A4.
    const SheetStock& face = read.Sheets[0];
    QCOMPARE(face.Positions.size(), 32);
    QCOMPARE(face.PaperWidth, A4WidthTwips);
    // The step from one column to the next equals the width, so there is no gap between labels.
    QCOMPARE(face.Positions[1].Left - face.Positions[0].Left, face.Positions[0].Width);
    // 52.5 mm is 52.5 / 25.4 * 1440 = 2976.4 twips and 37 mm is 2097.6; one twip either way is
    // left for rounding.
    QVERIFY(qAbs(face.Positions[0].Width - 2976) <= 1 && qAbs(face.Positions[0].Height - 2098) <= 1);
}

// Labels and positions in the expected text count from 0, but the start and the "next" number
// count from 1: a start of 7 gives "0@6".
void SheetsTest::placement_data()
{
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<int>("positions");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("expected");   // pages as "label@position ...", " | " between, then "next N"

    QTest::newRow("one label once at the start") << QList<int>{1} << 4 << 1 << "0@0 next 2";
    QTest::newRow("list order, each its count") << QList<int>{2, 1} << 6 << 1 << "0@0 0@1 1@2 next 4";
    // Positions 7 and 8 take the first two labels, the third opens a new sheet at its first
    // position, and the next print can go on at 2.
    QTest::newRow("from the start position") << QList<int>{1, 1, 1} << 8 << 7 << "0@6 1@7 | 2@0 next 2";
    QTest::newRow("later sheets start at position 1") << QList<int>{5} << 2 << 2 << "0@1 | 0@0 0@1 | 0@0 0@1 next 1";
    // The next position goes back to 1 here; 3 would lie beyond a sheet of two positions.
    QTest::newRow("a filled last sheet starts the next print on a new one") << QList<int>{2} << 2 << 1 << "0@0 0@1 next 1";
    QTest::newRow("start at the last position") << QList<int>{1} << 3 << 3 << "0@2 next 1";
    // No page is made, and the start comes back unchanged as the next position.
    QTest::newRow("a start beyond the sheet places nothing") << QList<int>{1} << 3 << 4 << "next 4";
    QTest::newRow("no positions place nothing") << QList<int>{1} << 0 << 1 << "next 1";
}

void SheetsTest::placement()
{
    QFETCH(QList<int>, counts);
    QFETCH(int, positions);
    QFETCH(int, start);
    QFETCH(QString, expected);
    const SheetRun run = PlaceLabels(counts, positions, start);
    QStringList pages;
    for (const SheetPageLayout& page : run.Pages) {
        QStringList placed;
        for (const SheetPlacement& p : page.Placements)
            placed << QStringLiteral("%1@%2").arg(p.Label).arg(p.Position);
        pages << placed.join(QLatin1Char(' '));
    }
    QString text = pages.join(QStringLiteral(" | "));
    text += (text.isEmpty() ? QStringLiteral("next ") : QStringLiteral(" next ")) + QString::number(run.NextPosition);
    QCOMPARE(text, expected);
}

void SheetsTest::pageOffsetsAndOrigin()
{
    const auto style = CornerStyle();
    SheetJob job;
    job.Sheet = Stock({{1000, 2000, 300, 200}, {5000, 2000, 300, 200}});
    job.Labels.push_back(Label(QStringLiteral("a"), 3, *style));
    // Three copies from position 2 of 2: one on the first page, two on the second.
    job.Start = 2;
    job.Offset = PrintOffset{30, -40};
    // For the position at 5000, 2000 this gives 5000 + 30 - 100 = 4930 across and 2000 - 40 - 200
    // = 1760 down.
    job.Origin = QPoint(100, 200);
    const SheetRun run = LayoutSheetJob(job);
    QCOMPARE(run.Pages.size(), 2);
    QStringList lines;
    for (const SheetPageLayout& page : run.Pages) {
        RecordingSurface surface;
        QVERIFY(DrawSheetPage(job, page, surface).Ok);
        lines << surface.Lines().join(QLatin1Char(';'));
    }
    // Sticker mode: no page header, no plain-paper text; the position on the paper, plus the
    // calibration, less the printable area's corner.
    QCOMPARE(lines, QStringList({QStringLiteral("DrawLine 4930 1760 4940 1760"),
                                 QStringLiteral("DrawLine 930 1760 940 1760;DrawLine 4930 1760 4940 1760")}));
    QCOMPARE(SheetLabelOffset(job, job.Sheet.Positions[0]), QPoint(930, 1760));
}

void SheetsTest::pageOutlineAndOneStyleForAll()
{
    const auto own = CornerStyle();
    auto library = CornerStyle();
    // The two styles differ in this one value, so the length of the drawn line tells which style
    // was used: 10 for the label's own, 99 for the library's.
    library->Elements[0].Values[3] = QStringLiteral("99");
    SheetJob job;
    job.Sheet = Stock({{0, 0, 300, 200}, {400, 0, 300, 200}});
    job.Labels.push_back(Label(QStringLiteral("a"), 1, *own));
    job.Labels.push_back(Label(QStringLiteral("b"), 1, *own));
    job.Outline = true;
    job.Offset = PrintOffset{5, 7};
    const SheetRun run = LayoutSheetJob(job);
    RecordingSurface surface;
    QVERIFY(DrawSheetPage(job, run.Pages[0], surface).Ok);
    // The outline of a label comes before its elements, and DrawBox records left, top, right and
    // bottom: 400 + 5 = 405 and 405 + 300 = 705. The calibration moves the outline together with
    // the label.
    QCOMPARE(surface.Lines(), QStringList({"DrawBox 5 7 305 207", "DrawLine 5 7 15 7", "DrawBox 405 7 705 207",
                                           "DrawLine 405 7 415 7"}));
    // The job gets a plain pointer while library keeps the ownership, so library must live until
    // the job's last drawing. The layout can be used again, as the style has no part in the
    // placement.
    job.StyleForAll = library.get();
    job.Outline = false;
    surface.Clear();
    QVERIFY(DrawSheetPage(job, run.Pages[0], surface).Ok);
    QCOMPARE(surface.Lines(), QStringList({"DrawLine 5 7 104 7", "DrawLine 405 7 504 7"}));
}

void SheetsTest::drawFailureNamesTheLabel()
{
    const auto good = CornerStyle();
    auto bad = CornerStyle();
    // The mask "2" stays from CornerStyle, so the broken element is really drawn on sheets and its
    // failure is met.
    bad->Elements[0].Kind = Kind_CIR;
    bad->Elements[0].Values[4] = QStringLiteral("400");   // a start angle beyond a full turn
    SheetJob job;
    job.Sheet = Stock({{0, 0, 300, 200}});
    job.Labels.push_back(Label(QStringLiteral("good.KVT"), 2, *good));
    job.Labels.push_back(Label(QStringLiteral("bad.KVT"), 1, *bad));
    const SheetRun run = LayoutSheetJob(job);
    // With one position on a sheet, the bad label is alone on the third page. The check must
    // therefore go through all the pages, not only the first, to find it.
    QCOMPARE(run.Pages.size(), 3);
    const SheetDrawn drawn = CheckSheetJob(job, run);
    QVERIFY(!drawn.Ok);
    QCOMPARE(drawn.Label, 1);
    QCOMPARE(drawn.Draw.Element, 0);
    // The message promises that nothing was printed, which holds only if CheckSheetJob runs before
    // the first page goes to the printer.
    QVERIFY(SheetDrawFailureMessage(job, drawn)
                .startsWith(QStringLiteral("ラベル「bad.KVT」を描けませんでした．何も印刷していません．\r\nラベルスタイルの要素 0 を")));
    // The same job passes without the bad label. It needs a new layout, because the old one still
    // places label 1, which is gone.
    job.Labels.pop_back();
    QVERIFY(CheckSheetJob(job, LayoutSheetJob(job)).Ok);
}

void SheetsTest::labelFileReadLeavesOpenDocument()
{
    AppFixture app;
    // The open document gets a value in each part the read could overwrite: title, style, path,
    // caption and modified mark. Each one differs from what the file holds, so a change would
    // show.
    CurrentLabel().SetText(Field_Title, QStringLiteral("open label"));
    LabelStyle working;
    working.Name = QStringLiteral("working");
    working.Elements[0].Kind = Kind_BOX;
    working.Elements[0].Values[1] = QStringLiteral("77");
    CurrentLabel().SetStyle(working);
    CurrentLabel().SetPath(QStringLiteral("/open.KVT"));
    CurrentLabel().UpdateCaption();
    // Cleared last, after the edits above, so that a mark found after the read can come only from
    // the read.
    CurrentLabel().SetModified(false);

    app.WriteFile(QStringLiteral("list.kvt"),
                  Version5File({"リスト", "Sub", "60:00", "MD", "Artist", "a\r\nb", "", ""},
                               {"10", "20", "ＭＳ Ｐ明朝", "10.5", "True", "False", "0", "0",
                                "1", "3", "0", "0", "1000", "0", "", "", "", ""}));
    const SheetLabelFileRead read = ReadSheetLabelFile(app.PathOf(QStringLiteral("list.kvt")));
    QVERIFY2(read.Ok, qPrintable(read.Reason));
    QCOMPARE(read.Texts[Field_Title], QStringLiteral("リスト"));
    QCOMPARE(read.Texts[Field_Contents1], QStringLiteral("a\r\nb"));
    QCOMPARE(read.Style.OriginX, 10);
    QCOMPARE(read.Style.Font.Name, QStringLiteral("ＭＳ Ｐ明朝"));
    QCOMPARE(read.Style.Elements[0].Kind, Kind_LIN);
    QCOMPARE(read.Style.ElementCount(), 1);

    QCOMPARE(CurrentLabel().Texts()[Field_Title], QStringLiteral("open label"));
    // The file has text in this field and the open document has none, so this finds text that
    // leaked across.
    QCOMPARE(CurrentLabel().Texts()[Field_Contents1], QString());
    QCOMPARE(CurrentLabel().Path(), QStringLiteral("/open.KVT"));
    QVERIFY(!CurrentLabel().IsModified());
    QCOMPARE(CurrentLabel().Caption(), QStringLiteral("Kovrina[open.KVT]"));
    QCOMPARE(CurrentLabel().Style().Name, QStringLiteral("working"));
    QCOMPARE(CurrentLabel().Style().Elements[0].Kind, Kind_BOX);
    QCOMPARE(CurrentLabel().Style().Elements[0].Values[1], QStringLiteral("77"));
    // The read must leave the fixture's platform in place and show no message; failures come back
    // only in the result.
    QCOMPARE(&Platform(), &app.Platform);
    QCOMPARE(app.Platform.Messages.size(), 0);
}

void SheetsTest::labelFileFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    // Empty bytes mean that labelFileFailures writes no file at all, so the path leads to nothing.
    QTest::newRow("missing") << "none.KVT" << QByteArray() << "ファイルが見つかりません．";
    // The ending of the name decides before the contents do: bytes that begin like a label file do
    // not help.
    QTest::newRow("another ending") << "label.txt" << QByteArray("KOVRINAV500")
                                    << "名前が .KVT でも .KVS でも終わらないので，ラベルファイルとして読みません．";
    QTest::newRow("a version-5 name without the signature") << "x.KVT" << QByteArray("HELLO\0", 6)
                                                           << "Kovrinaのファイルではありません．";
    // The ending counts in lower case too: the reason given is the missing signature, not the
    // name.
    QTest::newRow("a version-4 name without the signature") << "x.kvs" << QByteArray(4000, 'x')
                                                           << "Kovrinaのファイルではありません．";
}

// A failed read gives its reason in the result alone: the open title, the message list and the
// platform must be as before.
void SheetsTest::labelFileFailures()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    AppFixture app;
    CurrentLabel().SetText(Field_Title, QStringLiteral("kept"));
    if (!bytes.isEmpty())
        app.WriteFile(name, bytes);
    const SheetLabelFileRead read = ReadSheetLabelFile(app.PathOf(name));
    QVERIFY(!read.Ok);
    QCOMPARE(read.Reason, reason);
    QCOMPARE(CurrentLabel().Texts()[Field_Title], QStringLiteral("kept"));
    QCOMPARE(app.Platform.Messages.size(), 0);
    QCOMPARE(&Platform(), &app.Platform);
}

// Makes the main function that runs the slots. The .moc file has to be included after the class
// because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(SheetsTest)
#include "test_sheets.moc"
