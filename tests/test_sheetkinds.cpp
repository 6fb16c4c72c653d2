// Sheets of several kinds: grids that name the kind of label they take, positions numbered over
// the whole sheet, a label's face and spine placed together, the parts a style declares, and
// the rule that draws a label whose own style does not fit with the library style that does.
#include "core/RecordingSurface.h"
#include "sheets/SheetFile.h"
#include "sheets/SheetLayout.h"
#include "sheets/SheetPages.h"
#include "sheets/SheetPlan.h"
#include "styles/StyleLibrary.h"
#include "styles/StyleWriter.h"

#include <QTest>
#include <memory>

namespace {

QByteArray File(const QList<QByteArray>& lines)
{
    QByteArray out;
    for (const QByteArray& line : lines)
        out += line + "\r\n";
    return out;
}

QString KindLetter(LabelKind kind)
{
    return KindKey(kind).left(1);
}

// Each position as "l,t,w,hK" (K the kind's first letter, none for Any, then "mN" for marks);
// " !" and the problem lines at the end.
QString Describe(const SheetFileRead& read)
{
    // A failed read gets a text of its own, because a read that succeeds with no sheets and no
    // problems would give an empty string.
    if (!read.Ok)
        return QStringLiteral("not read");
    QStringList sheets;
    for (const SheetStock& sheet : read.Sheets) {
        QStringList positions;
        for (const SheetPosition& p : sheet.Positions) {
            QString text = QStringLiteral("%1,%2,%3,%4").arg(p.Left).arg(p.Top).arg(p.Width).arg(p.Height) + KindLetter(p.Kind);
            if (p.Marks > 0)
                text += QStringLiteral("m%1").arg(p.Marks);
            positions << text;
        }
        sheets << positions.join(QLatin1Char(' '));
    }
    QString text = sheets.join(QStringLiteral("; "));
    if (!read.Problems.isEmpty()) {
        QStringList lines;
        for (const SheetFileProblem& problem : read.Problems)
            lines << QString::number(problem.Line);
        text += QStringLiteral(" !") + lines.join(QLatin1Char(','));
    }
    return text;
}

QList<LabelKind> Kinds(const QString& letters)
{
    QList<LabelKind> kinds;
    // F, S and C are the letters KindLetter gives for the three named kinds. Every other character
    // becomes Any without complaint, so a mistyped letter in a row changes the case instead of
    // failing.
    for (const QChar c : letters)
        kinds << (c == u'F' ? LabelKind::Face : c == u'S' ? LabelKind::Spine : c == u'C' ? LabelKind::Card : LabelKind::Any);
    return kinds;
}

// "label.part@position" for each placement (positions from 1), " | " between sheets, then the
// next start.
QString Placed(const SheetRun& run)
{
    QStringList pages;
    for (const SheetPageLayout& page : run.Pages) {
        QStringList placed;
        // Label and part are printed as they are, counted from 0, while the position is raised by
        // one to agree with the start and next positions, which count from 1. So "1.0@4" is the
        // first part of the second label on the fourth position, index 3 of the sheet's list.
        for (const SheetPlacement& p : page.Placements)
            placed << QStringLiteral("%1.%2@%3").arg(p.Label).arg(p.Part).arg(p.Position + 1);
        pages << placed.join(QLatin1Char(' '));
    }
    QString text = pages.join(QStringLiteral(" | "));
    // A run without pages gives just "next N", with no blank before it.
    return (text.isEmpty() ? QString() : text + u' ') + QStringLiteral("next %1").arg(run.NextPosition);
}

const QByteArray Header = "KOVRINA SHEET FILE";

// Takes the first sheet whose name begins with the given text, so the order in the data file
// decides between two that share a beginning. An unread file or an unknown name gives a sheet
// without positions; a caller has to check the count before it indexes them.
SheetStock ShippedSheet(const QString& name)
{
    const SheetFileRead read = ReadSheetFile(QStringLiteral(KV_SOURCE_DIR "/data/Kovrina.sht"));
    for (const SheetStock& sheet : read.Sheets) {
        if (sheet.Name.startsWith(name))
            return sheet;
    }
    return SheetStock{};
}

// Null means the library could not be loaded, so callers test the pointer before they touch Slots.
// The jobs below keep only a raw pointer to the table or to one of its slots, so the returned
// owner must stay alive until the layout and its checks are done.
std::unique_ptr<StyleTable> ShippedLibrary()
{
    auto table = std::make_unique<StyleTable>();
    if (!LoadStyleLibrary(QStringLiteral(KV_SOURCE_DIR "/data/Kovrina.sty"), *table))
        return nullptr;
    return table;
}

// A library of small styles in the file's own notation, so that a row reads as a file would.
std::unique_ptr<StyleTable> Library(const QByteArray& body)
{
    // The file's heading line is put in front here, so a body holds just the style lines. Its
    // first STYLENAME lands in slot 1, the next in slot 2; the slot numbers in the rule rows rely
    // on this.
    auto table = std::make_unique<StyleTable>();
    if (!ReadStyleLibrary("KOVRINA STYLE FILE\r\n" + body, *table))
        return nullptr;
    return table;
}

// 1: a landscape face 300 x 200 with a spine 600 x 30 lying below it. 2: a portrait face
// 200 x 300 with the same spine. 3: a face of no parts that draws 300 x 200.
const QByteArray SmallLibrary =
    "STYLENAME = Landscape\r\nPART = FACE|0|0|300|200\r\nPART = SPINE|0|300|600|330\r\n"
    "BOX = 2|0|0|300|200\r\nTEX = 2|10|10|-1|0|0|0|{TIT}|\r\nBOX = 2|0|300|600|330\r\n"
    "STYLENAME = Portrait\r\nPART = FACE|0|0|200|300\r\nPART = SPINE|0|400|600|430\r\n"
    "BOX = 2|0|0|200|300\r\nBOX = 2|0|400|600|430\r\nLIN = 2|20|410|580|410\r\n"
    "STYLENAME = Plain\r\nBOX = 2|0|0|300|200\r\n";

// Sets only the name and the positions. The paper keeps the default size of SheetStock, and a test
// that needs another width sets it afterwards.
SheetStock Sheet(const QList<SheetPosition>& positions)
{
    SheetStock sheet;
    sheet.Name = QStringLiteral("test");
    sheet.Positions = positions;
    return sheet;
}

SheetLabel Label(const QString& name, const LabelStyle& style)
{
    SheetLabel label;
    label.Name = name;
    // The name doubles as the title, which is what a {TIT} text element of the style asks for.
    label.Texts[Field_Title] = name;
    label.Style = style;
    return label;
}

}  // namespace

// Qt Test runs each private slot as a test, except those ending in _data: such a slot supplies the
// rows for the slot of the same name without the ending, which then runs once for each row. Column
// names and types must agree between QTest::addColumn and QFETCH, or the fetch fails at run time.
class SheetKindsTest : public QObject {
    Q_OBJECT
private slots:
    void reader_data();
    void reader();
    void placement_data();
    void placement();
    void j8667ThreeDiscsFromSeven();
    void styleParts_data();
    void styleParts();
    void partsWrittenBack();
    void rule_data();
    void rule();
    void spineTurnedOnUprightPosition();
    void cutMarksStayOffOtherLabels();
    void everyShippedSheetHasItsStyle();
};

// The values of a LABELS line are columns, rows, left, top, width, height, step across, step down,
// kind and cut mark length. The steps run from corner to corner and are no gaps: with left 0,
// width 50 and step 60 the second label starts at 60, leaving 10 between them.
void SheetKindsTest::reader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    const QByteArray s = "SHEETNAME = A";
    QTest::newRow("a grid names the kind of its positions")
        << File({Header, s, "LABELS = 2|1|0|0|50|40|60|0|FACE|"}) << "0,0,50,40F 60,0,50,40F";
    QTest::newRow("a grid without a kind takes whole labels") << File({Header, s, "LABELS = 1|1|0|0|5|5|0|0"}) << "0,0,5,5";
    // The two grids interleave: the spines stand at 40, 240 and 440 and the faces at 100 and 300,
    // so each row reads S F S F S. The second row, at top 100, starts only after all five of the
    // first, although the FACE grid comes first in the file.
    QTest::newRow("grids are numbered together, by rows from the top, each row from the left")
        << File({Header, s, "LABELS = 2|2|100|0|50|90|200|100|FACE|", "LABELS = 3|2|40|0|20|90|200|100|SPINE|"})
        << "40,0,20,90S 100,0,50,90F 240,0,20,90S 300,0,50,90F 440,0,20,90S "
           "40,100,20,90S 100,100,50,90F 240,100,20,90S 300,100,50,90F 440,100,20,90S";
    QTest::newRow("a kind in small letters is no kind: the grid is dropped, its line named")
        << File({Header, s, "LABELS = 1|1|0|0|5|5|0|0|face|", "LABELS = 1|1|9|0|5|5|0|0|CARD|"}) << "9,0,5,5C !3";
    // The second grid gives eight values, so the ninth is still SPINE from the line before. The
    // next row shows the way out: a ninth value that is present but empty resets the kind.
    QTest::newRow("the kind stays from the line before, as every value does")
        << File({Header, s, "LABELS = 1|1|0|0|5|5|0|0|SPINE|", "LABELS = 1|1|0|9|5|5|0|0"}) << "0,0,5,5S 0,9,5,5S";
    QTest::newRow("an empty value ends the kind") << File({Header, s, "LABELS = 1|1|0|0|5|5|0|0|SPINE|", "LABELS = 1|1|0|9|5|5|0|0||"})
                                                  << "0,0,5,5S 0,9,5,5";
    QTest::newRow("cut marks of a grid") << File({Header, s, "LABELS = 1|1|200|200|5|5|0|0|FACE|113"}) << "200,200,5,5Fm113";
    // Lengths are in twips, 1440 to the inch, so 2000 is too long while the 113 of the row above
    // passes. The whole grid is dropped with its marks, which leaves the sheet without positions.
    QTest::newRow("cut marks beyond an inch are reported")
        << File({Header, s, "LABELS = 1|1|0|0|5|5|0|0|FACE|2000"}) << " !3";
    // The second SPINE label would end at 600 + 300 + 300 = 1200 on a paper 1000 wide. The first
    // one, ending at 900, would fit, but a grid is kept or dropped as a whole.
    QTest::newRow("a grid outside the paper is refused with its line named, the others kept")
        << File({Header, s, "PAPER = 1000|1000", "LABELS = 1|1|0|0|500|500|0|0|FACE|", "LABELS = 2|1|600|0|300|300|300|0|SPINE|"})
        << "0,0,500,500F !5";
    QTest::newRow("a grid left of the paper's corner is outside it")
        << File({Header, s, "LABELS = 1|1|-1|0|500|500|0|0|FACE|"}) << " !3";
    QTest::newRow("a paper given after the grids counts")
        << File({Header, s, "LABELS = 1|1|0|0|5|5|0|0|", "LABELS = 1|1|0|0|3000|3000|0|0|", "PAPER = 2000|2000", "SHEETNAME = B",
                 "LABELS = 1|1|0|0|5|5|0|0|"})
        << "0,0,5,5; 0,0,5,5 !4";
}

void SheetKindsTest::reader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QCOMPARE(Describe(ParseSheetFile(bytes)), expected);
}

void SheetKindsTest::placement_data()
{
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QStringList>("parts");    // the kinds of each label's parts, as letters
    QTest::addColumn<QString>("positions");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("expected");

    // Parts are placed in the label's own order, face then spine, each searching for its own kind.
    // The first face passes over the spine at 1 and takes 2, then the spine goes back to 1. With
    // position 4 used the sheet is full, and the next start returns to 1.
    QTest::newRow("face and spine each on the next free position of its kind")
        << QList<int>{1, 1} << QStringList{"FS", "FS"} << "SFSF" << 1 << "0.0@2 0.1@1 1.0@4 1.1@3 next 1";
    // After two copies face 5 is still free but both spines are gone. The third copy must not be
    // split over two sheets, so it leaves 5 empty and takes both parts on a new sheet. Copies
    // share the label index, hence three times label 0.
    QTest::newRow("a label whose spine has no free position left goes whole to the next sheet")
        << QList<int>{3} << QStringList{"FS"} << "SFSFF" << 1 << "0.0@2 0.1@1 0.0@4 0.1@3 | 0.0@2 0.1@1 next 3";
    QTest::newRow("each kind from the start position") << QList<int>{1} << QStringList{"FS"} << "SFSFSF" << 3
                                                       << "0.0@4 0.1@3 next 5";
    QTest::newRow("a label of one kind fills only its kind") << QList<int>{2} << QStringList{"F"} << "SFSF" << 1
                                                             << "0.0@2 0.0@4 next 1";
    // Position 2 is a face, so the spine goes to 3. The next start counts from the position really
    // used, 3 + 1 = 4, and not from the start asked for.
    QTest::newRow("the next print starts after the last position used")
        << QList<int>{1} << QStringList{"S"} << "SFSFS" << 2 << "0.0@3 next 4";
    // The card label is skipped without using up a position, and the face label keeps its index 1.
    // Plans and notes are found by that index, so closing the gap would point them at the wrong
    // label.
    QTest::newRow("a label the sheet cannot take is left out, the next still placed")
        << QList<int>{1, 1} << QStringList{"C", "F"} << "SF" << 1 << "1.0@2 next 1";
    // From position 4 there is a face but no spine. The expected text has no " | ": the used sheet
    // yields no empty page, and the first page is already the new sheet, filled from position 1.
    QTest::newRow("a start on a used sheet that has no room goes to a new one")
        << QList<int>{1} << QStringList{"FS"} << "SFSF" << 4 << "0.0@2 0.1@1 next 3";
}

void SheetKindsTest::placement()
{
    QFETCH(QList<int>, counts);
    QFETCH(QStringList, parts);
    QFETCH(QString, positions);
    QFETCH(int, start);
    QFETCH(QString, expected);
    QList<SheetLabelParts> labels;
    // The three lists run in parallel: entry i gives the number of copies and the kinds of the
    // parts of label i, so a row needs as many part texts as counts.
    for (qsizetype i = 0; i < counts.size(); ++i)
        labels.append({counts[i], Kinds(parts[i])});
    QCOMPARE(Placed(PlaceLabelParts(labels, Kinds(positions), start)), expected);
}

void SheetKindsTest::j8667ThreeDiscsFromSeven()
{
    const SheetStock sheet = ShippedSheet(QStringLiteral("Avery J8667"));
    // Stops the test here if the sheet was not found, before the positions are indexed below.
    QCOMPARE(sheet.Positions.size(), 55);
    // The first row as the sheet lies: spine, face, spine ... spine, 11 positions.
    QStringList row;
    // Twelve positions are read although a row has eleven: the twelfth is the spine that opens the
    // second row, so two S side by side show where the first row ends.
    for (int i = 0; i < 12; ++i)
        row << KindLetter(sheet.Positions[i].Kind);
    QCOMPARE(row.join(QString()), QStringLiteral("SFSFSFSFSFSS"));
    const auto library = ShippedLibrary();
    QVERIFY(library);
    SheetJob job;
    job.Sheet = sheet;
    job.Library = library.get();
    // Position 7 is a spine and 8 its face, then 9 and 10. The third label takes spine 11, the
    // last of the first row, and has to pass over spine 12 to reach face 13. The next start is
    // therefore 14, and position 12 stays empty.
    job.Start = 7;
    for (const char* title : {"A", "B", "C"})
        job.Labels.push_back(Label(QString::fromLatin1(title), library->Slots[1]));
    const SheetRun run = LayoutSheetJob(job);
    QCOMPARE(Placed(run), QStringLiteral("0.0@8 0.1@7 1.0@10 1.1@9 2.0@13 2.1@11 next 14"));
    // Position 7 is the fourth spine, 5.75 + 3 x 39 mm from the left, 13.5 mm from the top.
    QCOMPARE(sheet.Positions[6].Left, 326 + 3 * 2211);
    QCOMPARE(sheet.Positions[6].Top, 765);
    // Position 8 is the face beside that spine. It repeats at the same step of 2211 twips and
    // begins 524 - 326 = 198 twips to the right of the spine's left edge.
    QCOMPARE(sheet.Positions[7].Left, 524 + 3 * 2211);
    // Style 1 lays out a landscape face: the portrait face style of the library is drawn.
    QCOMPARE(run.Plans->Labels[0].Substitute, 8);
    // One note for each label, even though all three had the same style replaced by the same other
    // one.
    QCOMPARE(SheetPlanNotes(job, run).size(), 3);
    QVERIFY(SheetPlanNotes(job, run)[0].contains(QStringLiteral("縦長ディスク面＋背")));
}

void SheetKindsTest::styleParts_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected");   // each part "KIND x1,y1-x2,y2", then the elements' values 0..4
    QTest::newRow("a part of each kind")
        << QByteArray("STYLENAME = A\r\nPART = FACE|0|0|300|200\r\nPART = SPINE|0|300|600|330\r\nBOX = 3|1|2|3|4\r\n")
        << "FACE 0,0-300,200 SPINE 0,300-600,330 / 3|1|2|3|4";
    QTest::newRow("a later part of a kind replaces the earlier")
        << QByteArray("STYLENAME = A\r\nPART = FACE|0|0|300|200\r\nPART = FACE|5|5|9|9\r\n") << "FACE 5,5-9,9 /";
    // The blank line runs PART again with the values still held. Because a later part of a kind
    // replaces the earlier one, the style ends with one CARD part and not two.
    QTest::newRow("a line without = applies the part again and changes nothing")
        << QByteArray("STYLENAME = A\r\nPART = CARD|0|0|30|20\r\n   \r\n") << "CARD 0,0-30,20 /";
    QTest::newRow("corners in any order") << QByteArray("STYLENAME = A\r\nPART = FACE|300|200|0|0\r\n") << "FACE 0,0-300,200 /";
    // Each of the three lines fails for a reason of its own: BACK is no kind, x is no number, and
    // face is not written in capitals. None of them leaves a part or stops the reading.
    QTest::newRow("an unknown kind or a value that is no number is passed over")
        << QByteArray("STYLENAME = A\r\nPART = BACK|0|0|3|3\r\nPART = FACE|0|x|3|3\r\nPART = face|0|0|3|3\r\n") << "/";
    // Elements inherit values from the lines before them. LIN gives values 0 to 4 only, so its
    // values 5 to 8 must still be the 6, 7, t and 8 of the TEX line; the PART line between them
    // must not disturb these.
    QTest::newRow("an element line after a part keeps the values it gives and those before the part")
        << QByteArray("STYLENAME = A\r\nTEX = 1|2|3|4|5|6|7|t|8\r\nPART = FACE|0|0|9|9\r\nLIN = 3|10|20|30|40\r\n")
        << "FACE 0,0-9,9 / 1|2|3|4|5 3|10|20|30|40 6|7|t|8";
    // A PART before the first STYLENAME has no style to belong to and must not slip into the one
    // that follows.
    QTest::newRow("parts belong to their style") << QByteArray("PART = FACE|0|0|9|9\r\nSTYLENAME = A\r\n") << "/";
}

void SheetKindsTest::styleParts()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    const auto table = Library(body);
    QVERIFY(table);
    const LabelStyle& style = table->Slots[1];
    QStringList text;
    for (const StylePart& p : style.Parts)
        text << QStringLiteral("%1 %2,%3-%4,%5").arg(KindKey(p.Kind)).arg(p.X1).arg(p.Y1).arg(p.X2).arg(p.Y2);
    text << QStringLiteral("/");
    for (int i = 0; i < style.ElementCount(); ++i) {
        const auto& v = style.Elements[static_cast<std::size_t>(i)].Values;
        text << QStringList({v[0], v[1], v[2], v[3], v[4]}).join(u'|');
    }
    // Values 5 to 8 of the second element are added only when there is one, which keeps the rows
    // with a single element short. They are what shows whether values were carried past a PART
    // line.
    if (style.ElementCount() > 1)
        text << QStringList({style.Elements[1].Values[5], style.Elements[1].Values[6], style.Elements[1].Values[7],
                             style.Elements[1].Values[8]}).join(u'|');
    QCOMPARE(text.join(u' '), expected);
}

// Writes a style with parts as text, reads the text back and compares. The source is slot 2 while
// the copy lands in slot 1 of a fresh table, so the comparison must depend on the content and not
// on the slot.
void SheetKindsTest::partsWrittenBack()
{
    const auto table = Library(SmallLibrary);
    QVERIFY(table);
    const StyleBlockText block = StyleBlockLines(table->Slots[2]);
    QVERIFY(block.Problem.isEmpty());
    // The parts must stand before the first element line and each at the start of a line, which
    // the line ends in the searched text make sure of.
    QVERIFY(block.Bytes.contains("\r\nPART = FACE|0|0|200|300\r\nPART = SPINE|0|400|600|430\r\nBOX = "));
    StyleTable back;
    QVERIFY(ReadStyleLibrary("KOVRINA STYLE FILE\r\n" + block.Bytes, back));
    QVERIFY(SameStoredStyle(back.Slots[1], table->Slots[2]));
    // The counter-check: one corner moved by a single twip must make the styles differ, otherwise
    // the equality above would say nothing about parts.
    LabelStyle moved = table->Slots[2];
    moved.Parts[0].X2 = 201;
    QVERIFY(!SameStoredStyle(back.Slots[1], moved));
}

void SheetKindsTest::rule_data()
{
    QTest::addColumn<QList<SheetPosition>>("positions");
    QTest::addColumn<int>("own");      // the label's own style: a library slot
    QTest::addColumn<bool>("chosen");  // drawn as chosen for all, not as the label's own
    QTest::addColumn<QString>("expected");

    const SheetPosition landFace{0, 0, 300, 200, LabelKind::Face};
    const SheetPosition upFace{0, 0, 200, 300, LabelKind::Face};
    // The same spine label upright, 30 wide and 600 high. The styles draw their spines lying, 600
    // x 30, so this one can be filled only with a turn, which the expected text marks with "~".
    const SheetPosition upSpine{400, 0, 30, 600, LabelKind::Spine};
    const SheetPosition lyingSpine{0, 800, 600, 30, LabelKind::Spine};
    const SheetPosition card{0, 0, 400, 400, LabelKind::Card};
    const SheetPosition small{0, 0, 150, 100, LabelKind::Face};
    QTest::newRow("a style whose parts fit is drawn part by part")
        << QList<SheetPosition>{landFace, lyingSpine} << 1 << false << "fits, parts FACE SPINE";
    QTest::newRow("of a style with a face and a spine a face sheet takes the face")
        << QList<SheetPosition>{landFace} << 1 << false << "fits, parts FACE";
    // Style 1 has a face 300 wide for a position 200 wide and fails. Style 2 has a face of 200 x
    // 300, which fits as it lies, and a spine of 600 x 30, which fits the 30 x 600 position when
    // turned. A spine may be turned to fit; a face of the wrong orientation leads to another style
    // instead.
    QTest::newRow("a landscape face on portrait positions takes the library style that fits")
        << QList<SheetPosition>{upFace, upSpine} << 1 << false << "style 2, parts FACE SPINE~";
    QTest::newRow("a style of no parts goes on the first kind it fits")
        << QList<SheetPosition>{landFace, lyingSpine} << 3 << false << "fits, parts FACE";
    // Styles 1 and 2 declare a face and a spine, nothing for a card. Style 3 declares no parts, so
    // its whole drawing of 300 x 200 may go on the 400 x 400 card.
    QTest::newRow("a style with nothing of the sheet's kinds takes the library style that fits")
        << QList<SheetPosition>{card} << 1 << false << "style 3, parts CARD";
    QTest::newRow("a chosen style that is larger than its positions is told and drawn")
        << QList<SheetPosition>{small} << 1 << true << "overflows, parts FACE";
    // Too large and wrongly oriented are treated differently. On 150 x 100 the landscape face
    // merely overflows and is printed with a warning; on 200 x 300 it is refused. A style chosen
    // for all is not replaced from the library, though style 2 would fit here.
    QTest::newRow("a chosen landscape face on portrait positions is refused")
        << QList<SheetPosition>{upFace} << 1 << true << "refused";
    QTest::newRow("a chosen style with nothing for the sheet is refused")
        << QList<SheetPosition>{card} << 1 << true << "refused";
    // The faces of 300 x 200 and 200 x 300 and the plain drawing of 300 x 200 all exceed 150 x
    // 100, so the search finds nothing and the label falls back to its own style.
    QTest::newRow("no library style fits: the own style is drawn and told")
        << QList<SheetPosition>{small} << 1 << false << "overflows, parts FACE";
    // Without kinds the style is not divided into parts: its whole drawing reaches 600 x 330 and
    // overflows 300 x 200. No substitute is taken, although style 3 would fit exactly.
    QTest::newRow("a sheet of no kinds takes the whole style, as sheets always did")
        << QList<SheetPosition>{{0, 0, 300, 200}} << 1 << false << "overflows, parts ANY";
}

void SheetKindsTest::rule()
{
    QFETCH(QList<SheetPosition>, positions);
    QFETCH(int, own);
    QFETCH(bool, chosen);
    QFETCH(QString, expected);
    const auto library = Library(SmallLibrary);
    QVERIFY(library);
    SheetJob job;
    job.Sheet = Sheet(positions);
    job.Library = library.get();
    LabelStyle style = library->Slots[static_cast<std::size_t>(own)];
    // A label file keeps no parts: its style finds them in the library style it copies.
    style.Parts.clear();
    job.Labels.push_back(Label(QStringLiteral("a.KVT"), style));
    // The chosen style points at the library slot and so still has its parts, unlike the label's
    // copy, which was emptied above. The two ways of finding parts are both exercised by the same
    // rows.
    if (chosen)
        job.StyleForAll = &library->Slots[static_cast<std::size_t>(own)];
    const SheetRun run = LayoutSheetJob(job);
    const SheetLabelPlan& plan = run.Plans->Labels[0];
    QString text;
    // The order matters: a refusal outranks everything, and a substitute is named before the
    // overflow is looked at, so each plan gives one word.
    if (!plan.Refusal.isEmpty())
        text = QStringLiteral("refused");
    else if (plan.Substitute > 0)
        text = QStringLiteral("style %1").arg(plan.Substitute);
    else
        text = plan.Overflows ? QStringLiteral("overflows") : QStringLiteral("fits");
    if (plan.Refusal.isEmpty()) {
        text += QStringLiteral(", parts");
        for (const SheetPartPlan& part : plan.Plan.Parts)
            text += u' ' + (part.Kind == LabelKind::Any ? QStringLiteral("ANY") : KindKey(part.Kind)) + (part.Turn ? QStringLiteral("~") : QString());
    }
    QCOMPARE(text, expected);
    // What the user is told agrees: a refusal stops the print, an overflow is the one warning.
    const QStringList notes = SheetPlanNotes(job, run);
    // A fitting own style is the one silent outcome; a substitute, an overflow and a refusal each
    // have to be told.
    QCOMPARE(notes.isEmpty(), text.startsWith(QStringLiteral("fits")));
    QCOMPARE(SheetRunOverflows(run), text.startsWith(QStringLiteral("overflows")));
    if (text.startsWith(QStringLiteral("overflows")))
        QVERIFY(notes[0].contains(QStringLiteral("このスタイルはシールより大きく，隣のシールにはみ出します")));
    QCOMPARE(CheckSheetJob(job, run).Ok, text != QStringLiteral("refused"));
    // The job has a single label, so refusing it leaves no page at all.
    QCOMPARE(run.Pages.isEmpty(), text == QStringLiteral("refused"));
}

void SheetKindsTest::spineTurnedOnUprightPosition()
{
    const auto library = Library(SmallLibrary);
    QVERIFY(library);
    SheetJob job;
    job.Sheet = Sheet({{1000, 500, 200, 300, LabelKind::Face}, {1300, 500, 30, 600, LabelKind::Spine}});
    // No library is given: the chosen style carries its own parts and there is nothing to look up
    // or substitute.
    job.StyleForAll = &library->Slots[2];
    job.Labels.push_back(Label(QStringLiteral("a"), library->Slots[2]));
    const SheetRun run = LayoutSheetJob(job);
    RecordingSurface surface;
    QVERIFY(DrawSheetPage(job, run.Pages[0], surface).Ok);
    // The face as it lies; the spine's elements only on the spine, turned clockwise about the
    // position's top-right corner (1330, 500): its corner (0, 400) lands there.
    QCOMPARE(surface.Lines(), QStringList({"DrawBox 1000 500 1200 800", "Turn 1330 500", "DrawBox 1330 500 1930 530",
                                           "DrawLine 1350 510 1910 510", "EndTurn"}));
}

void SheetKindsTest::cutMarksStayOffOtherLabels()
{
    SheetJob job;
    // The labels span 300 to 1300 and 1400 to 2400, each with marks 100 long. A mark starts 57 off
    // the edge, so one to the right of the first label would run from 1357 to 1457 and cross into
    // the second at 1400.
    job.Sheet = Sheet({{300, 300, 1000, 1000, LabelKind::Face, 100}, {1400, 300, 1000, 1000, LabelKind::Face, 100}});
    job.Sheet.PaperWidth = 2600;
    LabelStyle empty;
    // The part fills the position exactly and the style has no elements, so everything the surface
    // records is a cut mark.
    empty.Parts = {StylePart{LabelKind::Face, 0, 0, 1000, 1000}};
    job.Labels.push_back(Label(QStringLiteral("a"), empty));
    const SheetRun run = LayoutSheetJob(job);
    RecordingSurface surface;
    QVERIFY(DrawSheetPage(job, run.Pages[0], surface).Ok);
    // Left of the label and above and below it; the strokes to the right would reach the
    // label beside (100 twips away) and are left out.
    QCOMPARE(surface.Lines(), QStringList({"DrawLine 143 300 243 300", "DrawLine 143 1300 243 1300", "DrawLine 300 143 300 243",
                                           "DrawLine 1300 143 1300 243", "DrawLine 300 1357 300 1457",
                                           "DrawLine 1300 1357 1300 1457"}));
}

// Checks the two shipped data files against each other. A new sheet fails here until the library
// has a style that fits it, and a new style until it declares a part; most messages carry the name
// of the sheet or style at fault.
void SheetKindsTest::everyShippedSheetHasItsStyle()
{
    const SheetFileRead read = ReadSheetFile(QStringLiteral(KV_SOURCE_DIR "/data/Kovrina.sht"));
    QVERIFY(read.Ok);
    QVERIFY(read.Problems.isEmpty());
    const auto library = ShippedLibrary();
    QVERIFY(library);
    for (const SheetStock& sheet : read.Sheets) {
        // A shipped grid has to name its kind, since a position of kind Any takes whole styles and
        // never gets the division into parts.
        QVERIFY2(!sheet.Kinds().contains(LabelKind::Any), qPrintable(sheet.Name));
        const int fitting = FittingLibraryStyle(*library, sheet);
        QVERIFY2(fitting > 0, qPrintable(sheet.Name));
        // The style found covers every kind of the sheet.
        const LabelStyle& style = library->Slots[static_cast<std::size_t>(fitting)];
        // Fitting one kind is not enough: a sheet of faces and spines needs a plan with two parts,
        // or one kind of its positions would stay blank.
        QCOMPARE(PlanStyle(style, PartsOf(style, nullptr), sheet).Parts.size(), sheet.Kinds().size());
    }
    // Each shipped style says what it draws.
    for (int i = 1; i <= library->Count; ++i)
        QVERIFY2(!library->Slots[static_cast<std::size_t>(i)].Parts.isEmpty(), qPrintable(library->Slots[static_cast<std::size_t>(i)].Name));
}

// Supplies main for this test program. The moc file has to be included below because the Q_OBJECT
// class is declared in a source file; without it the program does not link.
QTEST_MAIN(SheetKindsTest)
#include "test_sheetkinds.moc"
