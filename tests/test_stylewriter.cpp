// The style library writer: each kind's line, every value form, blocks that never lean on
// values carried over, the bytes around a rewritten block kept, and the round trip through the
// reader for every style the program ships.
#include "core/Cp932.h"
#include "core/Document.h"
#include "styles/StyleLibrary.h"
#include "styles/StyleWriter.h"
#include "tests/support/StyleElements.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// The library read back from bytes, as the program reads its file. A table of 100 styles is
// megabytes: it lives on the heap.
std::unique_ptr<StyleTable> ReadBack(const QByteArray& bytes, bool* ok = nullptr)
{
    // The directory and its file are deleted when this function returns, so the bytes must be
    // parsed into the table before then. It is declared ahead of the QFile, which is therefore
    // destroyed first.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Kovrina.sty"));
    QFile file(path);
    // Opened without the Text flag, so CR LF, lone LF and CP932 bytes reach the disk exactly as
    // the test gave them on any platform.
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    // Closing flushes Qt's write buffer. The loader opens the file again by its path and could
    // otherwise find it empty or short.
    file.close();
    auto table = std::make_unique<StyleTable>();
    const bool loaded = LoadStyleLibrary(path, *table);
    // Callers that pass no flag judge a failed load by the table alone, usually by its Count.
    if (ok)
        *ok = loaded;
    return table;
}

QByteArray ShippedLibrary()
{
    // KV_SOURCE_DIR is a string literal set by the build and joined to the path at compile time,
    // so the test reads the library in the source tree whatever the working directory.
    QFile file(QStringLiteral(KV_SOURCE_DIR "/data/Kovrina.sty"));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The first line put before blocks to make a library the loader can read. It is 20 bytes with its
// CR LF, which is where the first block begins in the blockSpans rows.
const QByteArray Header = "KOVRINA STYLE FILE\r\n";

}  // namespace

// Qt Test runs the private slots one by one. A slot ending in _data fills the table of rows for
// the slot of the same name, which then runs once per row. The tests share no state: each builds
// its own bytes or style and reads the result back into a fresh table.
class TestStyleWriter : public QObject {
    Q_OBJECT
private slots:
    void elementLines_data();
    void elementLines();
    void styleKeys();
    void refusedValues_data();
    void refusedValues();
    void neverLeansOnCarriedValues();
    void replaceKeepsOtherBytes();
    void passedOverLinesStayInPlace_data();
    void passedOverLinesStayInPlace();
    void removalKeepsTheComments();
    void aStyleBegunWithoutEqualsIsReplacedWhole();
    void appendAndRemove();
    void anLfLibraryIsChangedLineForLine();
    void blockSpans_data();
    void blockSpans();
    void shippedStylesRoundTrip();
    void unmappableReported();
};

// Each expected line holds nine values, numbered 0 to 8, and so eight bars, however few the
// element was given. A line of five values, as the first row, ends in four bars for values 5 to 8.
// Spelling out the empty ones is what stops the reader from filling them from an earlier line.
void TestStyleWriter::elementLines_data()
{
    QTest::addColumn<StyleElement>("element");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("a line: mask and two points, then empty values") << Element(Kind_LIN, {"3", "110", "760", "2866", "760"})
                                                 << QByteArray("LIN = 3|110|760|2866|760||||\r\n");
    QTest::newRow("a box: values it never draws with are written as they are")
        << Element(Kind_BOX, {"1", "0", "0", "2976", "2098", "0", "0", "{SUB}", "x"})
        << QByteArray("BOX = 1|0|0|2976|2098|0|0|{SUB}|x\r\n");
    QTest::newRow("a circle: centre, radius and both angles")
        << Element(Kind_CIR, {"2", "2620", "1420", "220", "-30", "360"}) << QByteArray("CIR = 2|2620|1420|220|-30|360|||\r\n");
    QTest::newRow("a text without a box still ends in an empty value 8")
        << Element(Kind_TEX, {"3", "150", "130", "-1", "12", "1", "0", "{TIT}"})
        << QByteArray("TEX = 3|150|130|-1|12|1|0|{TIT}|\r\n");
    QTest::newRow("a text with its box") << Element(Kind_TEX, {"3", "150", "130", "-1", "0", "0", "0", "{ART}", "2676x300"})
                                         << QByteArray("TEX = 3|150|130|-1|0|0|0|{ART}|2676x300\r\n");
    // Value 7 is empty here and value 8 too, so the line ends in two bars. With one bar fewer,
    // value 8 would be missing instead of empty and the reader would carry one over.
    QTest::newRow("an empty text keeps its place")
        << Element(Kind_TEX, {"3", "1", "2", "-1", "8", "0", "0", "", ""}) << QByteArray("TEX = 3|1|2|-1|8|0|0||\r\n");
    QTest::newRow("a line break inside a text stays a lone LF")
        << Element(Kind_TEX, {"3", "1", "2", "140", "8", "0", "0", "{LB1}\n{LB2}", ""})
        << QByteArray("TEX = 3|1|2|140|8|0|0|{LB1}\n{LB2}|\r\n");
    QTest::newRow("values as typed, not as numbers: 1e3 and a decimal")
        << Element(Kind_LIN, {"3", "1e3", "2.5", "0x10", "-0"}) << QByteArray("LIN = 3|1e3|2.5|0x10|-0||||\r\n");
}

void TestStyleWriter::elementLines()
{
    QFETCH(StyleElement, element);
    QFETCH(QByteArray, line);
    LabelStyle style;
    // Only the first element is filled, so its line is the last of the block, after the name,
    // comment and font lines. That is why checking the end of the bytes is enough.
    style.Elements[0] = element;
    const StyleBlockText block = StyleBlockLines(style);
    // Checked before the bytes, since a refused style yields no bytes and the next check would
    // then fail without telling why.
    QCOMPARE(block.Problem, QString());
    QVERIFY2(block.Bytes.endsWith(line), block.Bytes.constData());
}

void TestStyleWriter::styleKeys()
{
    LabelStyle style;
    // The name holds a full-width equals sign, which must not be taken for the "=" between key and
    // value.
    style.Name = QStringLiteral("面ラベル＝新");
    // The comment ends in a full-width blank. It must survive both writing and reading: only
    // ordinary blanks at the ends of a value are trimmed.
    style.Comment = QStringLiteral("52.5×37mm　全角の空白で終わる　");
    style.Font.Name = QStringLiteral("ＭＳ Ｐ明朝");
    // 10.125 has an exact binary form, so the text written and the size read back can be compared
    // without rounding. It also shows that three decimals are kept.
    style.Font.SetSize(10.125);
    style.Font.Bold = true;
    style.Font.Italic = false;
    const StyleBlockText block = StyleBlockLines(style);
    // The block is CP932 and the expected text Unicode, hence the decoding. The two flags are
    // written as 1 for true and -1 for false, never 0, and a style without elements ends after its
    // FONTITALIC line.
    QCOMPARE(DecodeCp932(block.Bytes), QStringLiteral("STYLENAME = 面ラベル＝新\r\n"
                                                      "COMMENT = 52.5×37mm　全角の空白で終わる　\r\n"
                                                      "FONTNAME = ＭＳ Ｐ明朝\r\n"
                                                      "FONTSIZE = 10.125\r\n"
                                                      "FONTBOLD = 1\r\n"
                                                      "FONTITALIC = -1\r\n"));
    const auto table = ReadBack(Header + block.Bytes);
    QCOMPARE(table->Count, 1);
    QVERIFY(SameStoredStyle(table->Slots[1], style));
}

void TestStyleWriter::refusedValues_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("a bar would split the value") << QStringLiteral("A|B");
    // Only the CR is refused. A lone LF is a valid part of a text, as the line break row of
    // elementLines shows.
    QTest::newRow("a CR would end the line") << QStringLiteral("A\rB");
    QTest::newRow("a leading blank is trimmed on reading") << QStringLiteral(" A");
    QTest::newRow("a trailing blank is trimmed on reading") << QStringLiteral("A ");
}

void TestStyleWriter::refusedValues()
{
    QFETCH(QString, value);
    LabelStyle style;
    // The value under test stands at index 7, the text of a TEX element; the values around it are
    // valid, so only this one can cause the refusal.
    style.Elements[0] = Element(Kind_TEX, {"3", "0", "0", "-1", "8", "0", "0", value, ""});
    const StyleBlockText block = StyleBlockLines(style);
    QVERIFY(!block.Problem.isEmpty());
    // The message opens with the key of the element at fault, so a user can find which line of the
    // style was meant.
    QVERIFY(block.Problem.startsWith(QStringLiteral("TEX: ")));
    // A refusal gives no bytes at all, not the lines written before the bad value, so a caller
    // cannot put half a block into a library.
    QVERIFY(block.Bytes.isEmpty());
    // A full-width blank inside a value is accepted. This does not depend on the row and guards
    // against a check that refuses too much.
    QVERIFY(ValueProblem(QStringLiteral("A　B")).isEmpty());
}

// A hand-written library in which every line leans on the one before: a second style's short
// line takes its missing values from the first style's last line. Written back, each style
// reads the same on its own, whatever stands before it.
void TestStyleWriter::neverLeansOnCarriedValues()
{
    // A short line keeps its own values and takes the rest from the line read before it, even
    // across styles and kinds. B's "TEX = 3|5|5" gives values 0 to 2 itself and takes -1, 8, 1, 0,
    // {TIT} and 900 for values 3 to 8 from A's last line, which had taken them from A's first.
    const QByteArray handWritten = Header + "STYLENAME = A\r\nTEX = 3|10|20|-1|8|1|0|{TIT}|900\r\n"
                                            "TEX = 3|10|300\r\n"
                                            "STYLENAME = B\r\nTEX = 3|5|5\r\nLIN = 1|0|0|100|100\r\n";
    bool ok = false;
    const auto original = ReadBack(handWritten, &ok);
    QVERIFY(ok);
    // Makes sure that B does lean on A before the rewrite; without this the checks below could
    // pass on a library that carries nothing over.
    QCOMPARE(original->Slots[2].Elements[0].Values[7], QStringLiteral("{TIT}"));
    // Each style alone, and in the other order: the values no longer come from elsewhere.
    const QByteArray a = StyleBlockLines(original->Slots[1]).Bytes;
    const QByteArray b = StyleBlockLines(original->Slots[2]).Bytes;
    // With only the header before it, B has no earlier line to take values from, so anything its
    // block left out would show up as a difference.
    const auto alone = ReadBack(Header + b);
    QVERIFY(SameStoredStyle(alone->Slots[1], original->Slots[2]));
    // B now comes first and A second, so the slots are crossed in the two checks that follow.
    const auto swapped = ReadBack(Header + b + a);
    QVERIFY(SameStoredStyle(swapped->Slots[1], original->Slots[2]));
    QVERIFY(SameStoredStyle(swapped->Slots[2], original->Slots[1]));
    QVERIFY(b.contains("TEX = 3|5|5|-1|8|1|0|{TIT}|900\r\n"));
}

void TestStyleWriter::replaceKeepsOtherBytes()
{
    // Covers the awkward places around a block: a key before the first style, "LIN=" without
    // blanks, a comment between two elements, comments between styles and a last line without a
    // line end. Only the lines of style One may change.
    const QByteArray before = Header + "# head comment\r\nFONTSIZE = 11\r\n\r\n"
                                       "# ---- one ----\r\nSTYLENAME = One\r\nLIN=3|0|0|1|1\r\n# inside\r\nBOX = 3|0|0|9|9\r\n"
                                       "\r\n# ---- two ----\r\nSTYLENAME = Two\r\nLIN = 3|0|0|2|2";
    LabelStyle changed = ReadBack(before)->Slots[1];
    changed.Name = QStringLiteral("Uno");
    // Styles are counted from 1, as the table's slots are. Slot 0 is no block; it holds the keys
    // that stand before the first STYLENAME.
    const QByteArray after = WithStyleBlock(before, 1, StyleBlockLines(changed).Bytes);
    // One gets FONTSIZE = 9 although the library opens with FONTSIZE = 11: a key before the first
    // style fills slot 0 and is not handed on to the styles. Keys that One never had are written
    // out with its stored values.
    QCOMPARE(DecodeCp932(after), DecodeCp932(Header) + QStringLiteral("# head comment\r\nFONTSIZE = 11\r\n\r\n# ---- one ----\r\n"
                             "STYLENAME = Uno\r\nCOMMENT = \r\nFONTNAME = ＭＳ Ｐゴシック\r\nFONTSIZE = 9\r\nFONTBOLD = -1\r\n"
                             "FONTITALIC = -1\r\nLIN = 3|0|0|1|1||||\r\n# inside\r\nBOX = 3|0|0|9|9||||\r\n"
                             "\r\n# ---- two ----\r\nSTYLENAME = Two\r\nLIN = 3|0|0|2|2"));
    // Compares the raw bytes of the tail, which the decoded comparison above does not do,
    // including the missing line end after Two.
    QVERIFY(after.endsWith("\r\n\r\n# ---- two ----\r\nSTYLENAME = Two\r\nLIN = 3|0|0|2|2"));
    const auto table = ReadBack(after);
    QCOMPARE(table->Count, 2);
    QCOMPARE(table->Slots[1].Name, QStringLiteral("Uno"));
    QCOMPARE(table->Slots[0].Font.Size, 11.0);
    QVERIFY(SameStoredStyle(table->Slots[2], ReadBack(before)->Slots[2]));
}

// The lines the reader passes over inside a block (comments, empty lines, keys it does not
// know) are the user's: a rewritten block keeps them before what they stood before.
void TestStyleWriter::passedOverLinesStayInPlace_data()
{
    QTest::addColumn<QByteArray>("block");      // style 1, as the user wrote it
    QTest::addColumn<QByteArray>("rewritten");  // after its rewrite, as the writer gives it
    // The five lines a rewritten block gains after its name when the style sets none of these
    // keys. They stand in the writer's fixed order, so a comment held before an element comes
    // after them.
    const QByteArray keys = "COMMENT = \r\n" + ToCp932(QStringLiteral("FONTNAME = ＭＳ Ｐゴシック")) +
                            "\r\nFONTSIZE = 9\r\nFONTBOLD = -1\r\nFONTITALIC = -1\r\n";
    QTest::newRow("a comment before each element stays before it")
        << QByteArray("STYLENAME = A\r\n# the frame\r\nBOX = 3|0|0|9|9\r\n# the title\r\nTEX = 3|1|1|-1|8|1|0|{TIT}\r\n")
        << "STYLENAME = A\r\n" + keys + "# the frame\r\nBOX = 3|0|0|9|9||||\r\n# the title\r\nTEX = 3|1|1|-1|8|1|0|{TIT}|\r\n";
    // Here the style sets its own size, so the comment moves with the FONTSIZE line to its place
    // among the keys. The copy is needed because replace changes the array it is called on.
    QTest::newRow("a comment before a key of the style stays before that key")
        << QByteArray("STYLENAME = A\r\n# size for the spine\r\nFONTSIZE = 7\r\nLIN = 3|0|0|1|1\r\n")
        << "STYLENAME = A\r\n" + QByteArray(keys).replace("FONTSIZE = 9\r\n", "# size for the spine\r\nFONTSIZE = 7\r\n") +
               "LIN = 3|0|0|1|1||||\r\n";
    QTest::newRow("empty lines and a run of comments stay together")
        << QByteArray("STYLENAME = A\r\nLIN = 3|0|0|1|1\r\n\r\n# ---\r\n#  card\r\n\r\nBOX = 3|0|0|9|9\r\n")
        << "STYLENAME = A\r\n" + keys + "LIN = 3|0|0|1|1||||\r\n\r\n# ---\r\n#  card\r\n\r\nBOX = 3|0|0|9|9||||\r\n";
    // Keys are matched by case, so "lin" is unknown and passed over. The line of blanks has no "="
    // and repeats the key before it, which is again "lin"; it is therefore passed over too and
    // kept with its blanks.
    QTest::newRow("a key in small letters and a line carrying it on stay")
        << QByteArray("STYLENAME = A\r\nlin = 3|0|0|5|5\r\n   \r\nLIN = 3|0|0|1|1\r\n")
        << "STYLENAME = A\r\n" + keys + "lin = 3|0|0|5|5\r\n   \r\nLIN = 3|0|0|1|1||||\r\n";
    QTest::newRow("a key the reader does not know at the block's end stays at its end")
        << QByteArray("STYLENAME = A\r\nLIN = 3|0|0|1|1\r\nSHADOW = 2|2\r\n")
        << "STYLENAME = A\r\n" + keys + "LIN = 3|0|0|1|1||||\r\nSHADOW = 2|2\r\n";
    // The line of one blank has no "=", so it repeats LIN with its values carried over and makes a
    // second element, even with a comment between. The rewrite spells that element out behind the
    // comment. A fully empty line, by contrast, is passed over.
    QTest::newRow("a comment before a line carried on by one without = stays before that element")
        << QByteArray("STYLENAME = A\r\nLIN = 3|0|0|1|1\r\n# again, lower\r\n \r\n")
        << "STYLENAME = A\r\n" + keys + "LIN = 3|0|0|1|1||||\r\n# again, lower\r\nLIN = 3|0|0|1|1||||\r\n";
    // Pictures are written after the other elements, so the two lines change places. LIN had taken
    // 0|0|0 and an empty value from the picture before it, and now has to state them itself.
    QTest::newRow("a comment before a picture stays before it, behind the other elements")
        << QByteArray("STYLENAME = A\r\n# the cover\r\nPIC = 3|0|0|9|9|0|0|0|\r\nLIN = 3|0|0|1|1\r\n")
        << "STYLENAME = A\r\n" + keys + "LIN = 3|0|0|1|1|0|0|0|\r\n# the cover\r\nPIC = 3|0|0|9|9|0|0|0|\r\n";
}

void TestStyleWriter::passedOverLinesStayInPlace()
{
    QFETCH(QByteArray, block);
    QFETCH(QByteArray, rewritten);
    // The block stands between a comment of its own above and an empty line, a comment and a
    // second style below, so a span that is too wide or too narrow shows up in the exact
    // comparison.
    const QByteArray before = Header + "# mine\r\n" + block + "\r\n# next\r\nSTYLENAME = B\r\nLIN = 3|0|0|2|2\r\n";
    const auto table = ReadBack(before);
    const QByteArray after = WithStyleBlock(before, 1, StyleBlockLines(table->Slots[1]).Bytes);
    QCOMPARE(after, Header + "# mine\r\n" + rewritten + "\r\n# next\r\nSTYLENAME = B\r\nLIN = 3|0|0|2|2\r\n");
    const auto back = ReadBack(after);
    QCOMPARE(back->Count, 2);
    QVERIFY(SameStoredStyle(back->Slots[1], table->Slots[1]));
    // B's LIN line is short and takes values 5 to 8 from the last line before it. It is left as
    // written, so it reads the same only because the rewritten block ends with the same values
    // there.
    QVERIFY(SameStoredStyle(back->Slots[2], table->Slots[2]));
}

// A removed style's own comments stay where it stood; its keys and elements go.
void TestStyleWriter::removalKeepsTheComments()
{
    const QByteArray library = Header + "STYLENAME = A\r\nLIN = 3|0|0|1|1\r\n\r\n"
                                        "STYLENAME = B\r\n# the frame of B\r\nBOX = 3|0|0|9|9\r\nNOTE = old\r\n\r\n"
                                        "STYLENAME = C\r\nLIN = 3|0|0|3|3\r\n";
    const QByteArray removed = WithoutStyleBlock(library, 2);
    // The comment and the unknown key NOTE stay in their order, and the empty line after them
    // still parts them from C. They now follow A's elements, which is why A is compared again
    // below.
    QCOMPARE(removed, Header + "STYLENAME = A\r\nLIN = 3|0|0|1|1\r\n\r\n# the frame of B\r\nNOTE = old\r\n\r\n"
                               "STYLENAME = C\r\nLIN = 3|0|0|3|3\r\n");
    const auto table = ReadBack(removed);
    QCOMPARE(table->Count, 2);
    QCOMPARE(table->Slots[2].Name, QStringLiteral("C"));
    QVERIFY(SameStoredStyle(table->Slots[1], ReadBack(library)->Slots[1]));
}

// A line without "=" right after a STYLENAME line starts the next style, of the same name:
// rewriting that style replaces the line, which is its name line, and keeps none of it as a
// line passed over.
void TestStyleWriter::aStyleBegunWithoutEqualsIsReplacedWhole()
{
    const QByteArray library = Header + "STYLENAME = A\r\nB\r\n# of B\r\nLIN = 3|0|0|1|1\r\n";
    // The table counts two styles from one written STYLENAME: the line "B" repeats that key, and
    // having no "=" it gives no name of its own, so the second style is called A as well.
    const auto table = ReadBack(library);
    QCOMPARE(table->Count, 2);
    const QByteArray after = WithStyleBlock(library, 2, StyleBlockLines(table->Slots[2]).Bytes);
    QCOMPARE(table->Slots[2].Name, QStringLiteral("A"));
    // The line "B" must be gone. Kept as an unknown line it would follow another key on the next
    // reading and repeat that instead.
    QVERIFY(after.startsWith(Header + "STYLENAME = A\r\nSTYLENAME = A\r\nCOMMENT = \r\n"));
    QVERIFY(after.contains("FONTITALIC = -1\r\n# of B\r\nLIN = 3|0|0|1|1||||\r\n"));
    const auto back = ReadBack(after);
    QCOMPARE(back->Count, 2);
    QVERIFY(SameStoredStyle(back->Slots[2], table->Slots[2]));
}

void TestStyleWriter::appendAndRemove()
{
    const QByteArray one = Header + "STYLENAME = One\r\nLIN = 3|0|0|1|1";
    LabelStyle added;
    added.Name = QStringLiteral("Two");
    added.Elements[0] = Element(Kind_CIR, {"3", "50", "50", "40", "0", "360"});
    // An index one past the last style appends. The library lacks a final line end, so the writer
    // first adds one and then an empty line before the new block.
    const QByteArray two = WithStyleBlock(one, 2, StyleBlockLines(added).Bytes);
    QVERIFY(two.startsWith(one + "\r\n\r\nSTYLENAME = Two\r\n"));
    auto table = ReadBack(two);
    QCOMPARE(table->Count, 2);
    QVERIFY(SameStoredStyle(table->Slots[2], added));
    // Removing the appended style does not restore the first bytes exactly: the line end and the
    // empty line added before it lie outside its span and stay.
    QCOMPARE(WithoutStyleBlock(two, 2), one + "\r\n\r\n");
    table = ReadBack(WithoutStyleBlock(two, 1));
    QCOMPARE(table->Count, 1);
    QCOMPARE(table->Slots[1].Name, QStringLiteral("Two"));
    // There is no third style, and the library comes back unchanged.
    QCOMPARE(WithoutStyleBlock(two, 3), two);
}

void TestStyleWriter::blockSpans_data()
{
    // Bounds are byte offsets with the end exclusive, counted past the line end. "STYLENAME = A"
    // and its CR LF take 15 bytes and "LIN = 3" takes 7, so that block ends at n + 22, the end of
    // the file. "B" with its CR LF takes 3, giving n + 18.
    QTest::addColumn<QByteArray>("library");
    QTest::addColumn<QList<int>>("bounds");   // begin and end of each block
    const QByteArray h = Header;
    const int n = static_cast<int>(h.size());
    QTest::newRow("no styles: keys of slot 0 only") << h + "FONTSIZE = 9\r\n" << QList<int>{};
    QTest::newRow("a last line without a line end") << h + "STYLENAME = A\r\nLIN = 3" << QList<int>{n, n + 22};
    QTest::newRow("trailing comments belong to what follows")
        << h + "STYLENAME = A\r\n# c\r\n\r\n" << QList<int>{n, n + 15};
    QTest::newRow("a line without = repeats STYLENAME and starts a style")
        << h + "STYLENAME = A\r\nB\r\n" << QList<int>{n, n + 15, n + 15, n + 18};
    QTest::newRow("the key is trimmed of blanks") << h + "  STYLENAME  = A\r\n" << QList<int>{n, n + 18};
    QTest::newRow("a lower-case key is no style name") << h + "stylename = A\r\n" << QList<int>{};
}

void TestStyleWriter::blockSpans()
{
    QFETCH(QByteArray, library);
    QFETCH(QList<int>, bounds);
    QList<int> found;
    for (const StyleBlockSpan& span : StyleBlockSpans(library))
        found << static_cast<int>(span.Begin) << static_cast<int>(span.End);
    QCOMPARE(found, bounds);
    // Two offsets make one block. The writer finds styles by these spans and the reader by its own
    // parsing, so the counts must agree, or an index from the table would point at the wrong
    // block.
    QCOMPARE(found.size() / 2, ReadBack(library)->Count);
}

// Every shipped style, written by the writer and read back, is the style the program draws;
// and the library with every style rewritten reads as the shipped one.
// A library saved by a Linux editor has LF line ends, and the reader takes each LF for a line
// end: its styles are replaced and removed where they stand, not added again at the end.
void TestStyleWriter::anLfLibraryIsChangedLineForLine()
{
    const QByteArray crlf = ShippedLibrary();
    QByteArray lf = crlf;
    lf.replace("\r\n", "\n");
    QVERIFY(!lf.contains('\r'));
    const auto before = ReadBack(lf);
    // Slot 2 is changed and slot 3 must exist to move up after the removal, so fewer than three
    // styles would make the checks below meaningless.
    QVERIFY(before->Count >= 3);
    LabelStyle changed = before->Slots[2];
    changed.Name = QStringLiteral("二番");
    const QByteArray replaced = WithStyleBlock(lf, 2, StyleBlockLines(changed).Bytes);
    // The same lines as the CR LF library it stands for, changed alike.
    QCOMPARE(replaced, WithStyleBlock(crlf, 2, StyleBlockLines(changed).Bytes));
    QCOMPARE(ReadBack(replaced)->Count, before->Count);
    QCOMPARE(ReadBack(replaced)->Slots[2].Name, QStringLiteral("二番"));
    // A line break typed into a text stays a line break of that text.
    changed.Elements[0] = Element(Kind_TEX, {"3", "1", "2", "140", "8", "0", "0", "{LB1}\n{LB2}", ""});
    // This works only because the rewritten library has CR LF line ends throughout. Had it kept
    // its lone LFs, the one inside the text would be read as the end of the line and split the
    // element.
    const auto broken = ReadBack(WithStyleBlock(lf, 2, StyleBlockLines(changed).Bytes));
    QCOMPARE(broken->Count, before->Count);
    QCOMPARE(broken->Slots[2].Elements[0].Values[7], QStringLiteral("{LB1}\n{LB2}"));
    const QByteArray removed = WithoutStyleBlock(lf, 2);
    QCOMPARE(removed, WithoutStyleBlock(crlf, 2));
    QCOMPARE(ReadBack(removed)->Count, before->Count - 1);
    // The style after the removed one moves up a slot, so later indices shift by one.
    QCOMPARE(ReadBack(removed)->Slots[2].Name, before->Slots[3].Name);
}

void TestStyleWriter::shippedStylesRoundTrip()
{
    const QByteArray shipped = ShippedLibrary();
    bool ok = false;
    const auto table = ReadBack(shipped, &ok);
    QVERIFY(ok);
    QVERIFY(table->Count >= 7);
    QByteArray rewritten = shipped;
    // The table was read once from the shipped bytes, so each block is made from the original
    // values however much of the library has already been rewritten. A replacement keeps the
    // number of styles, so the index stays valid on the way down.
    for (int i = table->Count; i >= 1; --i) {
        const StyleBlockText block = StyleBlockLines(table->Slots[static_cast<std::size_t>(i)]);
        QVERIFY2(block.Problem.isEmpty(), qPrintable(block.Problem));
        QVERIFY(block.Unmappable.isEmpty());
        // Read alone, the style sits in slot 1 whatever its index in the library, and has no
        // neighbours to take values from.
        const auto alone = ReadBack(Header + block.Bytes);
        QVERIFY2(SameStoredStyle(alone->Slots[1], table->Slots[static_cast<std::size_t>(i)]), qPrintable(table->Slots[static_cast<std::size_t>(i)].Name));
        rewritten = WithStyleBlock(rewritten, i, block.Bytes);
    }
    const auto back = ReadBack(rewritten);
    QCOMPARE(back->Count, table->Count);
    // Starts at 0 to include the keys before the first style, which no rewrite touches.
    for (int i = 0; i <= table->Count; ++i)
        QVERIFY(SameStoredStyle(back->Slots[static_cast<std::size_t>(i)], table->Slots[static_cast<std::size_t>(i)]));
    // The header comments, which explain the format to whoever edits the file, stay.
    const qsizetype firstStyle = shipped.indexOf("STYLENAME");
    QCOMPARE(rewritten.first(firstStyle), shipped.first(firstStyle));
}

void TestStyleWriter::unmappableReported()
{
    LabelStyle style;
    style.Name = QStringLiteral("Café 〜");
    const StyleBlockText block = StyleBlockLines(style);
    // A character that CP932 lacks is reported but is no refusal: the block is still written, and
    // the caller decides what to do about it.
    QCOMPARE(block.Problem, QString());
    QCOMPARE(block.Unmappable, QStringLiteral("é"));
    // Compared as raw bytes: the missing letter became "?", while the wave dash was written as the
    // pair 81 60 and is not listed as unmappable.
    QVERIFY(block.Bytes.startsWith("STYLENAME = Caf? \x81\x60\r\n"));
}

// Runs the tests under QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestStyleWriter)
#include "test_stylewriter.moc"
