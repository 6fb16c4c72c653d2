// The renderer against a recording surface: what it draws, in which order, and where it stops.
#include "core/DrawLabel.h"
#include "core/RecordingSurface.h"
#include "core/TrackTable.h"
#include "core/Version.h"
#include "core/Cp932.h"
#include "styles/StyleLibrary.h"

#include <QtTest>
#include <cmath>
#include <memory>

namespace {

// A style written as short lines: "LIN 3|0|0|1000|0" is an element (keyword, then values 0 to
// 8 split at "|"), "ORIGIN 100|200" the style's origin, "FONT size|bold|italic" its font.
std::unique_ptr<LabelStyle> StyleOf(const QStringList& lines)
{
    auto style = std::make_unique<LabelStyle>();
    // Counts elements only. ORIGIN and FONT lines take no slot, so the element numbers in results
    // follow the order of the element lines alone.
    int n = 0;
    for (const QString& line : lines) {
        // Only the first blank separates the keyword; later ones, as in "{TIT} / {ART}", stay in
        // the values.
        const qsizetype blank = line.indexOf(u' ');
        const QString key = line.left(blank);
        // Empty parts are kept, so "0||1" has an empty value in the middle and a final "|" gives
        // an empty last value. A text written this way cannot hold a "|" itself.
        const QStringList v = line.mid(blank + 1).split(u'|');
        if (key == u"ORIGIN") {
            style->OriginX = v[0].toInt();
            style->OriginY = v[1].toInt();
        } else if (key == u"FONT") {
            // The style has one font, and it is complete before anything is drawn. A second FONT
            // line replaces the first for all elements, also for those listed before it.
            style->Font.SetSize(v[0].toDouble());
            style->Font.Bold = v[1] == u"1";
            style->Font.Italic = v[2] == u"1";
        } else {
            // A keyword's position is its kind: NONE is 0, LIN 1, BOX 2, CIR 3 and TEX 4. Another
            // keyword is read as the number itself, so "6 3|0|0|2|2" makes an element of kind 6.
            static const QStringList Kinds = {u"NONE"_qs, u"LIN"_qs, u"BOX"_qs, u"CIR"_qs, u"TEX"_qs};
            StyleElement& e = style->Elements[static_cast<std::size_t>(n++)];
            e.Kind = static_cast<std::int16_t>(Kinds.contains(key) ? Kinds.indexOf(key) : key.toInt());
            // Values a line does not give keep their default. Nothing carries over from the
            // element before, unlike in a style file, which textBoxCarriedOver covers. A line may
            // give nine values at most.
            for (qsizetype i = 0; i < v.size(); ++i)
                e.Values[static_cast<std::size_t>(i)] = v[i];
        }
    }
    return style;
}

// The first two contents fields hold the same lines with different line ends. The third holds a
// placeholder, to show that replaced text is not searched again.
LabelTexts SampleTexts()
{
    LabelTexts t;
    t[Field_Title] = QStringLiteral("Abc");
    t[Field_SubTitle] = QStringLiteral("Sub");
    t[Field_Time] = QStringLiteral("74:00");
    t[Field_Source] = QStringLiteral("CD");
    t[Field_Artist] = QStringLiteral("Def");
    t[Field_Contents1] = QStringLiteral("one\r\ntwo\r\nthree");
    t[Field_Contents2] = QStringLiteral("one\ntwo\nthree");
    t[Field_Contents3] = QStringLiteral("x{ART}y");
    return t;
}

// The page header's calls at scale 1.
QStringList HeaderAtScale1()
{
    // The order matters, since the whole list is compared with the trace. The bold setting is
    // switched on for the first line and off again before the second.
    return {
        u"FillBox 0 0 3400 550 200 200 200"_qs,
        u"CurrentX 25"_qs,
        u"CurrentY 5"_qs,
        u"FontSize 12"_qs,
        u"FontBold 1"_qs,
        u"FontItalic 0"_qs,
        u"FontName \"ＭＳ Ｐゴシック\""_qs,
        u"PrintLine \"Kovrina  Ver5.00\""_qs,
        u"FontBold 0"_qs,
        u"CurrentX 580"_qs,
        u"CurrentY 300"_qs,
        u"FontSize 9"_qs,
        u"PrintLine "_qs + JsonString(u"Copyright "_qs + Version::CopyrightHolder + u" 2024-2026"_qs),
    };
}

// The number of entries in HeaderAtScale1(). Draw() cuts this many lines from a plain paper trace,
// so the two have to change together.
constexpr int HeaderCallCount = 13;

struct Run {
    DrawResult Result;
    QStringList Lines;
};

// Builds the style, draws it once and returns the result with the trace. onlyOp is a regular
// expression, so several operations can be joined with "|"; when empty, the whole trace is kept.
Run Draw(const QStringList& styleLines, float scale, QPoint offset, int mode, const QString& onlyOp = {},
         const LabelTexts& texts = SampleTexts(), RecordingSurface* surface = nullptr)
{
    RecordingSurface own;
    // A caller passes its own surface to set its size rule or read its counters. Such a surface
    // keeps its earlier calls, so a second draw on it returns the lines of both.
    RecordingSurface& s = surface ? *surface : own;
    const auto style = StyleOf(styleLines);
    Run run;
    run.Result = DrawLabel(texts, s, scale, offset.x(), offset.y(), *style, static_cast<PrintMode>(mode));
    run.Lines = s.Lines();
    // Bit 1 is plain paper, where the page header comes first. It is cut off before the filter
    // runs, because the count is only right for the full trace.
    if (mode & 1)
        run.Lines = run.Lines.mid(HeaderCallCount);
    if (!onlyOp.isEmpty())
        run.Lines = run.Lines.filter(QRegularExpression(u"^"_qs + onlyOp + u" "_qs));
    return run;
}

}  // namespace

// The _data slots fill a table, and the slot of the same name runs once for each row of it. The
// slots without a table set up their own surface or style.
class TestDrawLabel : public QObject {
    Q_OBJECT

private slots:
    void figures_data();
    void figures();
    void texts_data();
    void texts();
    void textBoxes_data();
    void textBoxes();
    void textBoxIgnored_data();
    void textBoxIgnored();
    void textBoxCarriedOver();
    void wrappingBoxes_data();
    void wrappingBoxes();
    void trackTables_data();
    void trackTables();
    void trackLineParts_data();
    void trackLineParts();
    void cutTextsAreReported();
    void failures_data();
    void failures();
    void headerAtScale1();
    void headerAtScale08();
    void noHeaderInStickerMode();
    void emptyStyleDrawsOnlyHeader();
    void allElementsDrawnThenStop();
    void defaultPitchReadsSizeOncePerElement();
    void defaultPitchOnRoundingSurface();
    void scannerStartsFreshEachCall();
    void failureMessage();
    void callLinesReadBack();
};

// Lines, boxes and arcs: placing, rounding, angles, masks and the end of the element list.
void TestDrawLabel::figures_data()
{
    QTest::addColumn<QStringList>("style");
    // The column is a float, and Qt Test checks the type of each cell against its column. A scale
    // has to be written 0.8f; a plain 0.8 is a double and fails an assertion.
    QTest::addColumn<float>("scale");
    QTest::addColumn<QPoint>("offset");
    // 1 is plain paper and 2 is stickers. An element is drawn when its mask, value 0, shares a bit
    // with the mode.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("expected");

    // The origin is added before scaling and the offset after it: x is (100 + 0) * 0.8 + 500 = 580
    // and (100 + 1000) * 0.8 + 500 = 1380, y is 200 * 0.8 + 1000 = 1160.
    QTest::newRow("origin scaled, offsets added")
        << QStringList{"ORIGIN 100|200", "LIN 3|0|0|1000|0"} << 0.8f << QPoint(500, 1000) << 2
        << QStringList{"DrawLine 580 1160 1380 1160"};
    // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, the same below zero.
    // Rounding halves up would give 3 and 4.
    QTest::newRow("placed coordinates round halves to even")
        << QStringList{"LIN 3|2.5|3.5|-2.5|-3.5"} << 1.0f << QPoint(0, 0) << 2
        << QStringList{"DrawLine 2 4 -2 -4"};
    QTest::newRow("box corners placed like points")
        << QStringList{"ORIGIN 10|20", "BOX 3|0|0|100|50"} << 1.0f << QPoint(500, 1000) << 2
        << QStringList{"DrawBox 510 1020 610 1070"};
    // A line needs values 0 to 4. Text in the other four must not make it fail.
    QTest::newRow("values a kind does not use are never read")
        << QStringList{"LIN 3|1|2|3|4|junk|junk|junk|junk"} << 1.0f << QPoint(0, 0) << 2
        << QStringList{"DrawLine 1 2 3 4"};
    QTest::newRow("circle 0 to 360 is whole: end becomes 0")
        << QStringList{"CIR 3|100|200|50|0|360"} << 1.0f << QPoint(0, 0) << 2
        << QStringList{"DrawArc 100 200 50 0 0"};
    // 450 loses a full turn and leaves 90 degrees. Radians are worked out with 3.1415 as pi, so 90
    // gives 1.57075 and not 1.5708.
    QTest::newRow("0 to 450 is the quarter to twelve o'clock")
        << QStringList{"CIR 3|0|0|50|0|450"} << 1.0f << QPoint(0, 0) << 2
        << QStringList{"DrawArc 0 0 50 0 1.57075"};
    QTest::newRow("end angle 400 becomes 40")
        << QStringList{"CIR 3|0|0|50|90|400"} << 1.0f << QPoint(0, 0) << 2
        << QStringList{"DrawArc 0 0 50 1.57075 0.6981111"};
    // The remainder keeps the sign of the angle: -450 leaves -90, not 270.
    QTest::newRow("negative angles keep their sign; -450 gives -90")
        << QStringList{"CIR 3|0|0|50|-90|-450"} << 1.0f << QPoint(0, 0) << 2
        << QStringList{"DrawArc 0 0 50 -1.57075 -1.57075"};
    // Full turns are taken off the end angle only. The start angle is used as it is, and 360 *
    // 3.1415 / 180 is 6.283.
    QTest::newRow("start angle 360 is allowed, as 6.283")
        << QStringList{"CIR 3|0|0|50|360|0"} << 1.0f << QPoint(0, 0) << 2
        << QStringList{"DrawArc 0 0 50 6.283 0"};
    // The centre is placed like any point, at 580 and 1160. The radius is a length, so it is only
    // scaled: 50 * 0.8 = 40.
    QTest::newRow("radius scaled, not moved by the origin")
        << QStringList{"ORIGIN 100|200", "CIR 3|0|0|50|0|0"} << 0.8f << QPoint(500, 1000) << 2
        << QStringList{"DrawArc 580 1160 40 0 0"};
    QTest::newRow("mask 1 draws on plain paper")
        << QStringList{"LIN 1|0|0|1|1"} << 1.0f << QPoint(0, 0) << 1 << QStringList{"DrawLine 0 0 1 1"};
    QTest::newRow("mask 1 not on stickers") << QStringList{"LIN 1|0|0|1|1"} << 1.0f << QPoint(0, 0) << 2
                                            << QStringList{};
    QTest::newRow("mask 2 not on plain paper") << QStringList{"LIN 2|0|0|1|1"} << 1.0f << QPoint(0, 0) << 1
                                               << QStringList{};
    QTest::newRow("mask 2 on stickers") << QStringList{"LIN 2|0|0|1|1"} << 1.0f << QPoint(0, 0) << 2
                                        << QStringList{"DrawLine 0 0 1 1"};
    // One mode is enough here, since the rows above already draw mask 3 elements in mode 2.
    QTest::newRow("mask 3 in both modes")
        << QStringList{"LIN 3|0|0|1|1"} << 1.0f << QPoint(0, 0) << 1 << QStringList{"DrawLine 0 0 1 1"};
    QTest::newRow("mask 0 never") << QStringList{"LIN 0|0|0|1|1"} << 1.0f << QPoint(0, 0) << 1
                                  << QStringList{};
    // Three elements have a readable mask for the other mode and unreadable values after it. The
    // mask must be looked at first, or the drawing would fail instead of reaching the last line.
    QTest::newRow("an undrawn element's garbage values are not read")
        << QStringList{"LIN 2|x|y|z|w", "CIR 2|a|b|99999|999|q", "TEX 2|x|x|x|x|x|x|{TIT}", "LIN 1|0|0|1|1"}
        << 1.0f << QPoint(0, 0) << 1 << QStringList{"DrawLine 0 0 1 1"};
    // The element with kind 0 has a fitting mask and good values, so its kind alone must end the
    // list. The third element is valid and still not reached.
    QTest::newRow("list ends at the first kind 0")
        << QStringList{"LIN 3|0|0|1|1", "NONE 3|0|0|2|2", "LIN 3|0|0|3|3"} << 1.0f << QPoint(0, 0) << 2
        << QStringList{"DrawLine 0 0 1 1"};
    // Kind 5 is a picture of Kovrina's own (test_drawpicture); the next kind is unknown.
    QTest::newRow("list ends at a kind above 5, even with garbage after it")
        << QStringList{"BOX 3|0|0|1|1", "6 3|0|0|2|2", "LIN x|x|x|x|x"} << 1.0f << QPoint(0, 0) << 2
        << QStringList{"DrawBox 0 0 1 1"};
}

void TestDrawLabel::figures()
{
    QFETCH(QStringList, style);
    QFETCH(float, scale);
    QFETCH(QPoint, offset);
    QFETCH(int, mode);
    QFETCH(QStringList, expected);
    // Draw() has removed the page header, so the plain paper rows list only their elements' calls
    // too.
    const Run run = Draw(style, scale, offset, mode);
    QVERIFY2(run.Result.Ok, qPrintable(run.Result.Reason));
    QCOMPARE(run.Lines, expected);
}

// Text elements: placeholders, fonts and lines. onlyOp narrows the comparison to one operation.
void TestDrawLabel::texts_data()
{
    QTest::addColumn<QStringList>("style");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QString>("onlyOp");
    QTest::addColumn<QStringList>("expected");

    const QString p = QStringLiteral("PrintLine");
    // The full trace is compared here, which fixes the order: size, name, bold, italic, then the
    // position, then the text.
    QTest::newRow("a whole text element, settings in their order")
        << QStringList{"FONT 9|0|0", "TEX 3|100|200|200|10|0|0|{TIT} / {ART}"} << 1.0f << QString()
        << QStringList{"FontSize 10", "FontName \"ＭＳ Ｐゴシック\"", "FontBold 0", "FontItalic 0",
                       "CurrentX 100", "CurrentY 200", "PrintLine \"Abc / Def\""};
    // {LB1} and {LB2} hold several lines and are covered by the line end rows further down.
    QTest::newRow("all eight placeholders")
        << QStringList{"TEX 3|0|0|0|10|0|0|{TIT},{SUB},{TIM},{SRC},{ART},{LB3}"} << 1.0f << p
        << QStringList{"PrintLine \"Abc,Sub,74:00,CD,Def,x{ART}y\""};
    // The braces come out as text. The {TIT} they form is not replaced, because the output is not
    // scanned again.
    QTest::newRow("{lt} and {gt} give braces") << QStringList{"TEX 3|0|0|0|10|0|0|{lt}TIT{gt}"} << 1.0f << p
                                               << QStringList{"PrintLine \"{TIT}\""};
    QTest::newRow("names are exact: {tit}, {XYZ} and a lone } print nothing")
        << QStringList{"TEX 3|0|0|0|10|0|0|a{tit}b{XYZ}c}d{}e"} << 1.0f << p << QStringList{"PrintLine \"abcde\""};
    // After {AR the second brace is dropped and T is added to the name, which gives ART.
    QTest::newRow("a second { keeps the name collected so far")
        << QStringList{"TEX 3|0|0|0|10|0|0|{AR{T}"} << 1.0f << p << QStringList{"PrintLine \"Def\""};
    QTest::newRow("a replacement is not scanned again")
        << QStringList{"TEX 3|0|0|0|10|0|0|{LB3}"} << 1.0f << p << QStringList{"PrintLine \"x{ART}y\""};
    // The scanner keeps its open name from one drawn element to the next: TI and then T} make TIT.
    // The element between has a mask for plain paper, so in mode 2 its "zz}" must not reach the
    // scanner.
    QTest::newRow("a name left open goes on in the next text element drawn")
        << QStringList{"TEX 3|0|0|0|10|0|0|a{TI", "TEX 1|0|0|0|10|0|0|zz}", "TEX 3|0|0|0|10|0|0|T}b"} << 1.0f << p
        << QStringList{"PrintLine \"a\"", "PrintLine \"Abcb\""};
    QTest::newRow("an empty text prints nothing but sets the font")
        << QStringList{"TEX 3|0|0|0|10|0|0|"} << 1.0f << QString()
        << QStringList{"FontSize 10", "FontName \"ＭＳ Ｐゴシック\"", "FontBold 0", "FontItalic 0"};
    // The left edge is set again for each line, and the height is the first line's plus a multiple
    // of the pitch: 300, 500, 700.
    QTest::newRow("CR LF lines at pitch 200")
        << QStringList{"TEX 3|100|300|200|10|0|0|{LB1}"} << 1.0f << QString()
        << QStringList{"FontSize 10", "FontName \"ＭＳ Ｐゴシック\"", "FontBold 0", "FontItalic 0",
                       "CurrentX 100", "CurrentY 300", "PrintLine \"one\"",
                       "CurrentX 100", "CurrentY 500", "PrintLine \"two\"",
                       "CurrentX 100", "CurrentY 700", "PrintLine \"three\""};
    QTest::newRow("LF lines the same")
        << QStringList{"TEX 3|100|300|200|10|0|0|{LB2}"} << 1.0f << QString("Current(X|Y)")
        << QStringList{"CurrentX 100", "CurrentY 300", "CurrentX 100", "CurrentY 500", "CurrentX 100", "CurrentY 700"};
    // Only a CR directly before an LF belongs to the line end. So "a\rb" is one line, the lone LF
    // gives an empty one, and of "\r\r\n" the first CR is printed. The CR LF after c opens no
    // further line.
    QTest::newRow("a CR not before LF is printed; empty lines too; no line after a final line end")
        << QStringList{"TEX 3|0|0|0|10|0|0|a\rb\r\n\n\r\r\nc\r\n"} << 1.0f << p
        << QStringList{"PrintLine \"a\\rb\"", "PrintLine \"\"", "PrintLine \"\\r\"", "PrintLine \"c\""};
    QTest::newRow("pitch 0 prints the lines on top of each other")
        << QStringList{"TEX 3|0|50|0|10|0|0|a\nb"} << 1.0f << QString("CurrentY")
        << QStringList{"CurrentY 50", "CurrentY 50"};
    // As a double, 0.8f is 0.800000011920929, so 200 times it is 160.0000023841858. A rounded
    // pitch, or one computed in float, would print 160.
    QTest::newRow("pitch scaled in double, not rounded")
        << QStringList{"TEX 3|0|0|200|10|0|0|a\nb\nc"} << 0.8f << QString("CurrentY")
        << QStringList{"CurrentY 0", "CurrentY 160.0000023841858", "CurrentY 320.0000047683716"};
    // A point is 20 twips, so size 10 has an em of 200, and that is the step between lines.
    QTest::newRow("pitch -1 at scale 1 is one em: 200")
        << QStringList{"TEX 3|0|0|-1|10|0|0|a\nb\nc"} << 1.0f << QString("CurrentY|FontSize")
        << QStringList{"FontSize 10", "CurrentY 0", "CurrentY 200", "CurrentY 400"};
    QTest::newRow("pitch -1 at 80 % is the em of size 8: 160")
        << QStringList{"TEX 3|0|1000|-1|10|0|0|a\nb"} << 0.8f << QString("CurrentY|FontSize")
        << QStringList{"FontSize 8", "CurrentY 800", "CurrentY 960"};
    // A size of zero or less takes the style's size, rounded with halves to even before it is
    // scaled. Here 10.5 gives 10; in the next row 11.5 gives 12, then 12 * 0.5 = 6.
    QTest::newRow("size 0 takes the style's 10.5, rounded to 10")
        << QStringList{"FONT 10.5|0|0", "TEX 3|0|0|0|0|0|0|a"} << 1.0f << QString("FontSize")
        << QStringList{"FontSize 10"};
    QTest::newRow("negative size takes the style's 11.5, rounded to 12, then scaled")
        << QStringList{"FONT 11.5|0|0", "TEX 3|0|0|0|-4|0|0|a"} << 0.5f << QString("FontSize")
        << QStringList{"FontSize 6"};
    // In float the product prints as 9.6. In double the digits of 0.8f would show behind it.
    QTest::newRow("size scaled in single precision")
        << QStringList{"TEX 3|0|0|0|12|0|0|a"} << 0.8f << QString("FontSize") << QStringList{"FontSize 9.6"};
    QTest::newRow("font name is always the style's")
        << QStringList{"TEX 3|0|0|0|10|0|0|a"} << 1.0f << QString("FontName")
        << QStringList{"FontName \"ＭＳ Ｐゴシック\""};
    // Only 1 switches on. With -1 the style's bold is not consulted, so a bold style still prints
    // plain.
    QTest::newRow("bold -1 is off even for a bold style, italic 1 on for an upright one")
        << QStringList{"FONT 9|1|0", "TEX 3|0|0|0|10|-1|1|a"} << 1.0f << QString("Font(Bold|Italic)")
        << QStringList{"FontBold 0", "FontItalic 1"};
    QTest::newRow("bold 1 is on for a plain style, italic -1 off for an italic one")
        << QStringList{"FONT 9|0|1", "TEX 3|0|0|0|10|1|-1|a"} << 1.0f << QString("Font(Bold|Italic)")
        << QStringList{"FontBold 1", "FontItalic 0"};
    // The second FONT line replaces the first before drawing starts, so the style is plain for
    // both elements and all four switches come out off.
    QTest::newRow("switches 0 and 2 follow the style")
        << QStringList{"FONT 9|1|1", "TEX 3|0|0|0|10|0|2|a", "FONT 9|0|0", "TEX 3|0|0|0|10|2|0|a"} << 1.0f
        << QString("Font(Bold|Italic)")
        << QStringList{"FontBold 0", "FontItalic 0", "FontBold 0", "FontItalic 0"};
}

void TestDrawLabel::texts()
{
    QFETCH(QStringList, style);
    QFETCH(float, scale);
    QFETCH(QString, onlyOp);
    QFETCH(QStringList, expected);
    const Run run = Draw(style, scale, QPoint(0, 0), 2, onlyOp);
    QVERIFY2(run.Result.Ok, qPrintable(run.Result.Reason));
    QCOMPARE(run.Lines, expected);
}

// Texts with a box in value 8 on the fixed-pitch stand-in: a full-width character is one em
// (20 twips a point), a Latin one half.
void TestDrawLabel::textBoxes_data()
{
    QTest::addColumn<QStringList>("style");
    QTest::addColumn<float>("scale");
    // Replaces the sample title in textBoxes(), which also empties the subtitle for the row that
    // needs an empty text.
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("onlyOp");
    QTest::addColumn<QStringList>("expected");

    // Thirty full-width characters, each one em wide, so a row can take as many ems as it needs
    // with left().
    const QString kana = QStringLiteral("あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ");
    const QString sizeAndText = QStringLiteral("FontSize|PrintLine");
    QTest::newRow("a short title is unchanged")
        << QStringList{"TEX 3|100|200|-1|12|0|0|{TIT}|2000"} << 1.0f << u"Abc"_qs << QString()
        << QStringList{"FontSize 12", "FontName \"ＭＳ Ｐゴシック\"", "FontBold 0", "FontItalic 0",
                       "CurrentX 100", "CurrentY 200", "PrintLine \"Abc\""};
    // Ten ems have to fit into 2000 twips, so the em may be 200 twips at most, which is 10 points.
    QTest::newRow("a long title shrinks to the size at which it fits")
        << QStringList{"TEX 3|0|0|-1|12|0|0|{TIT}|2000"} << 1.0f << kana.left(10) << sizeAndText
        << QStringList{"FontSize 10", "PrintLine \"" + kana.left(10) + "\""};
    // 1990 twips over ten characters leave an em of 199, or 9.95 points. The size must not drop to
    // a whole or half point.
    QTest::newRow("a fit one twip short of a whole point")
        << QStringList{"TEX 3|0|0|-1|12|0|0|{TIT}|1990"} << 1.0f << kana.left(10) << sizeAndText
        << QStringList{"FontSize 9.95", "PrintLine \"" + kana.left(10) + "\""};
    // Box and font are both halved: the text starts at 6 points in a box of 1000 twips, and ten
    // ems fit at 100 twips each, which is 5 points.
    QTest::newRow("the box is scaled with the label")
        << QStringList{"TEX 3|0|0|-1|12|0|0|{TIT}|2000"} << 0.5f << kana.left(10) << sizeAndText
        << QStringList{"FontSize 5", "PrintLine \"" + kana.left(10) + "\""};
    // The floor is 12 * 0.6 = 7.2 points, an em of 144 twips. The box holds 13 of them: twelve
    // characters and the "…", which takes a full em too.
    QTest::newRow("a very long title stops at 60 % and ends in …")
        << QStringList{"TEX 3|0|0|-1|12|0|0|{TIT}|2000"} << 1.0f << kana << sizeAndText
        << QStringList{"FontSize 7.2", "PrintLine \"" + kana.left(12) + "…\""};
    // 60 % of 6 would be 3.6, below the 4 points that are the least a text shrinks to. At 80 twips
    // an em the box holds twelve: eleven characters and the "…".
    QTest::newRow("the floor is 4 points for small texts")
        << QStringList{"TEX 3|0|0|-1|6|0|0|{TIT}|1000"} << 1.0f << kana << sizeAndText
        << QStringList{"FontSize 4", "PrintLine \"" + kana.left(11) + "…\""};
    // The text is under the floor from the start, so it is cut at its own size: 300 / 60 is five
    // ems, four characters and the "…".
    QTest::newRow("a text already below 4 points does not grow")
        << QStringList{"TEX 3|0|0|-1|3|0|0|{TIT}|300"} << 1.0f << kana << sizeAndText
        << QStringList{"FontSize 3", "PrintLine \"" + kana.left(4) + "…\""};
    // At the floor of 6 points ten ems fit, and the cut falls inside the run of blanks. Left in
    // place, they would hold the "…" away from the text.
    QTest::newRow("blanks before the cut go, the … follows the text")
        << QStringList{"TEX 3|0|0|-1|10|0|0|{TIT}|1200"} << 1.0f << u"ああ　　　　　　　　いいい"_qs << sizeAndText
        << QStringList{"FontSize 6", "PrintLine \"ああ…\""};
    // The thirty character line forces the floor of 6 points. There eight ems of 120 twips fit, so
    // the line of eight is whole and only the long one loses its end.
    QTest::newRow("every line takes the size of the widest; only the one too wide is cut")
        << QStringList{"TEX 3|0|0|100|10|0|0|{TIT}|1000"} << 1.0f << kana.left(8) + "\r\nab\r\n" + kana
        << sizeAndText
        << QStringList{"FontSize 6", "PrintLine \"" + kana.left(8) + "\"", "PrintLine \"ab\"",
                       "PrintLine \"" + kana.left(7) + "…\""};
    // Eight lines share 1000 twips, so the pitch goes from 200 to 125. The size keeps the same
    // ratio: 10 * 125 / 200 = 6.25.
    QTest::newRow("WxH: size and pitch shrink together until the lines fit")
        << QStringList{"TEX 3|0|0|200|10|0|0|{TIT}|3000x1000"} << 1.0f << u"t1\nt2\nt3\nt4\nt5\nt6\nt7\nt8"_qs
        << u"FontSize|CurrentY"_qs
        << QStringList{"FontSize 6.25", "CurrentY 0", "CurrentY 125", "CurrentY 250", "CurrentY 375",
                       "CurrentY 500", "CurrentY 625", "CurrentY 750", "CurrentY 875"};
    // At the floor of 6 points the pitch is 120, and 1000 twips hold eight whole lines. The last
    // of them gets the "…" although it would fit, because lines after it are missing.
    QTest::newRow("WxH: lines beyond the floor are left out, the last shown ends in …")
        << QStringList{"TEX 3|0|0|200|10|0|0|{TIT}|3000x1000"} << 1.0f
        << u"t1\nt2\nt3\nt4\nt5\nt6\nt7\nt8\nt9\nt10\nt11\nt12"_qs << u"FontSize|CurrentY|PrintLine"_qs
        << QStringList{"FontSize 6",
                       "CurrentY 0", "PrintLine \"t1\"", "CurrentY 120", "PrintLine \"t2\"",
                       "CurrentY 240", "PrintLine \"t3\"", "CurrentY 360", "PrintLine \"t4\"",
                       "CurrentY 480", "PrintLine \"t5\"", "CurrentY 600", "PrintLine \"t6\"",
                       "CurrentY 720", "PrintLine \"t7\"", "CurrentY 840", "PrintLine \"t8…\""};
    QTest::newRow("WxH at the default pitch: the em shrinks with the size")
        << QStringList{"TEX 3|0|0|-1|10|0|0|{TIT}|3000x1000"} << 1.0f << u"a\nb\nc\nd\ne\nf\ng\nh"_qs
        << u"FontSize|CurrentY"_qs
        << QStringList{"FontSize 6.25", "CurrentY 0", "CurrentY 125", "CurrentY 250", "CurrentY 375",
                       "CurrentY 500", "CurrentY 625", "CurrentY 750", "CurrentY 875"};
    // Eight characters in 1000 twips need an em of 125. Two lines at the full pitch take 400 of
    // 3000 twips, so nothing calls for a closer pitch.
    QTest::newRow("WxH: a width shrink keeps the pitch when the lines fit the height")
        << QStringList{"TEX 3|0|0|200|10|0|0|{TIT}|1000x3000"} << 1.0f << kana.left(8) + "\n" + kana.left(2)
        << u"FontSize|CurrentY"_qs << QStringList{"FontSize 6.25", "CurrentY 0", "CurrentY 200"};
    // The width alone sets 6.25 points. Six lines at pitch 200 would need 1200 twips, so the pitch
    // follows the size to 125 and is not merely brought down to 1000 / 6.
    QTest::newRow("WxH after a width shrink: the pitch keeps to the size where the lines need it")
        << QStringList{"TEX 3|0|0|200|10|0|0|{TIT}|1000x1000"} << 1.0f
        << QStringList(6, kana.left(8)).join(u"\n"_qs) << u"FontSize|CurrentY"_qs
        << QStringList{"FontSize 6.25", "CurrentY 0", "CurrentY 125", "CurrentY 250", "CurrentY 375",
                       "CurrentY 500", "CurrentY 625"};
    // Not even one line fits at the floor, but the text must not vanish. The "…" stands for the
    // second line.
    QTest::newRow("a box smaller than one line still shows the first, with …")
        << QStringList{"TEX 3|0|0|200|10|0|0|{TIT}|3000x10"} << 1.0f << u"a\nb"_qs << sizeAndText
        << QStringList{"FontSize 6", "PrintLine \"a…\""};
    // textBoxes() clears the subtitle, so {SUB} gives no text. The font is still set, and no "…"
    // appears in the box.
    QTest::newRow("an empty text prints nothing, as without a box")
        << QStringList{"TEX 3|0|0|-1|10|0|0|{SUB}|1000x10"} << 1.0f << u"x"_qs << QString()
        << QStringList{"FontSize 10", "FontName \"ＭＳ Ｐゴシック\"", "FontBold 0", "FontItalic 0"};
    QTest::newRow("a decimal box with blanks")
        << QStringList{"TEX 3|0|0|-1|12|0|0|{TIT}| 2000.0 x 5000 "} << 1.0f << kana.left(10) << sizeAndText
        << QStringList{"FontSize 10", "PrintLine \"" + kana.left(10) + "\""};
}

void TestDrawLabel::textBoxes()
{
    QFETCH(QStringList, style);
    QFETCH(float, scale);
    QFETCH(QString, title);
    QFETCH(QString, onlyOp);
    QFETCH(QStringList, expected);
    LabelTexts texts = SampleTexts();
    texts[Field_Title] = title;
    texts[Field_SubTitle].clear();
    const Run run = Draw(style, scale, QPoint(0, 0), 2, onlyOp, texts);
    QVERIFY2(run.Result.Ok, qPrintable(run.Result.Reason));
    QCOMPARE(run.Lines, expected);
}

// A value 8 that is no box leaves the element exactly as it draws without one.
void TestDrawLabel::textBoxIgnored_data()
{
    // Each value is close to a valid box or falls short of one. A width has to be a plain positive
    // number, a height comes after a small x, and a flow letter stands at the very end.
    QTest::addColumn<QString>("value");
    QTest::newRow("empty") << QString();
    QTest::newRow("a word") << u"abc"_qs;
    QTest::newRow("a unit after the number") << u"2000mm"_qs;
    QTest::newRow("zero") << u"0"_qs;
    QTest::newRow("negative") << u"-2000"_qs;
    QTest::newRow("an exponent") << u"2e3"_qs;
    QTest::newRow("a height without a width") << u"x2000"_qs;
    QTest::newRow("a width without its height") << u"2000x"_qs;
    QTest::newRow("a zero height") << u"2000x0"_qs;
    QTest::newRow("a capital X") << u"2000X3000"_qs;
    QTest::newRow("three parts") << u"2000x3000x10"_qs;
    QTest::newRow("a full-width x") << u"2000ｘ3000"_qs;
    QTest::newRow("a flow letter that is no flow") << u"2000x3000q"_qs;
    QTest::newRow("a capital flow letter") << u"2000x3000W"_qs;
    QTest::newRow("a flow letter before the height") << u"2000wx3000"_qs;
}

void TestDrawLabel::textBoxIgnored()
{
    QFETCH(QString, value);
    LabelTexts texts = SampleTexts();
    texts[Field_Title] = QStringLiteral("あいうえおかきくけこさしすせそたちつてと");
    // At 80 % the twenty characters of the title are 3840 twips wide. Had a value been read as a
    // width of 2000, that box would be 1600 wide, and the title would shrink and show up in the
    // comparison.
    const QString element = u"TEX 3|100|200|300|12|0|0|{TIT}\r\n{LB1}"_qs;
    const Run plain = Draw({element}, 0.8f, QPoint(500, 1000), 1, {}, texts);
    const Run boxed = Draw({element + u"|"_qs + value}, 0.8f, QPoint(500, 1000), 1, {}, texts);
    QVERIFY(boxed.Result.Ok);
    QCOMPARE(boxed.Lines, plain.Lines);
    // Two equal traces could both be wrong, so the title must also appear in full.
    QVERIFY(boxed.Lines.contains(u"PrintLine \""_qs + texts[Field_Title] + u"\""_qs));
}

// The style file keeps an element's values from the line before: a box written once stays on
// the later text lines until a line gives an empty value 8.
void TestDrawLabel::textBoxCarriedOver()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"carry.sty"_qs);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Value 8 is given on the first line, left out on the next two text lines, emptied by a final
    // "|" on the fourth and left out again on the fifth. The LIN line between must not disturb the
    // value carried over.
    file.write(ToCp932(u"KOVRINA STYLE FILE\r\n"
                           "STYLENAME = carry\r\n"
                           "TEX = 3|0|0|-1|12|0|0|{TIT}|2000\r\n"
                           "TEX = 3|0|300|-1|12|0|0|{TIT}\r\n"
                           "LIN = 3|0|0|1|1\r\n"
                           "TEX = 3|0|600|-1|12|0|0|{TIT}\r\n"
                           "TEX = 3|0|900|-1|12|0|0|{TIT}|\r\n"
                           "TEX = 3|0|1200|-1|12|0|0|{TIT}\r\n"_qs));
    file.close();
    const auto table = std::make_unique<StyleTable>();
    QVERIFY(LoadStyleLibrary(path, *table));
    LabelTexts texts = SampleTexts();
    texts[Field_Title] = QStringLiteral("あいうえおかきくけこ");
    RecordingSurface s;
    // Slot 1 holds the one style of the file.
    QVERIFY(DrawLabel(texts, s, 1.0f, 0, 0, table->Slots[1], Mode_Sticker).Ok);
    // Ten characters fit the box at 10 points, so 10 shows that the box is in force and 12 that it
    // is not. The emptied value carries over just like a filled one, hence 12 twice.
    QCOMPARE(s.Lines().filter(u"FontSize"_qs),
             (QStringList{"FontSize 10", "FontSize 10", "FontSize 10", "FontSize 12", "FontSize 12"}));
}

// A value that cannot be read stops the drawing at its element; what came before stays.
// The wrapping forms of value 8 on the fixed-pitch stand-in (one em 20 twips a point, Latin
// letters, digits and blanks half of it): own size on one line, then wrapped, then smaller
// and wrapped, then cut.
void TestDrawLabel::wrappingBoxes_data()
{
    QTest::addColumn<QStringList>("style");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("expected");

    const QString kana = QStringLiteral("あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ");
    // At 12 points the em is 240 twips: the box is ten characters wide and two lines high. The
    // rows after it use the same box with longer titles.
    QTest::newRow("a title that fits on one line stays at its size")
        << QStringList{"TEX 3|0|0|-1|12|0|0|{TIT}|2400x480w"} << kana.left(10)
        << QStringList{"FontSize 12", "CurrentY 0", "PrintLine \"" + kana.left(10) + "\""};
    QTest::newRow("a title wraps to two lines at its own size")
        << QStringList{"TEX 3|0|0|-1|12|0|0|{TIT}|2400x480w"} << kana.left(15)
        << QStringList{"FontSize 12", "CurrentY 0", "PrintLine \"" + kana.left(10) + "\"", "CurrentY 240",
                       "PrintLine \"" + kana.mid(10, 5) + "\""};
    // Without the w there is no wrapping, so fifteen characters go on one line at 2400 / 15 = 160
    // twips, which is 8 points.
    QTest::newRow("the old WxH form of the same box shrinks it onto one line")
        << QStringList{"TEX 3|0|0|-1|12|0|0|{TIT}|2400x480"} << kana.left(15)
        << QStringList{"FontSize 8", "CurrentY 0", "PrintLine \"" + kana.left(15) + "\""};
    // Two lines of ten cannot hold 25 characters. One line has to take thirteen: 2400 / 13 is 184
    // whole twips, or 9.2 points, and the default pitch is that same 184.
    QTest::newRow("a title that two lines at its size cannot hold wraps and shrinks")
        << QStringList{"TEX 3|0|0|-1|12|0|0|{TIT}|2400x480w"} << kana.left(25)
        << QStringList{"FontSize 9.2", "CurrentY 0", "PrintLine \"" + kana.left(13) + "\"", "CurrentY 184",
                       "PrintLine \"" + kana.mid(13, 12) + "\""};
    // The pitch shrinks in the ratio of the sizes: 300 * 9.2 / 12 = 230. Two lines then take 460
    // of the 540 twips.
    QTest::newRow("a pitch of its own shrinks with the size")
        << QStringList{"TEX 3|0|0|300|12|0|0|{TIT}|2400x540w"} << kana.left(25)
        << QStringList{"FontSize 9.2", "CurrentY 0", "PrintLine \"" + kana.left(13) + "\"", "CurrentY 230",
                       "PrintLine \"" + kana.mid(13, 12) + "\""};
    // At the floor of 7.2 points the em is 144, so the box has room for eight ems and for one
    // line: seven characters and the "…".
    QTest::newRow("cut with … only at the floor")
        << QStringList{"TEX 3|0|0|-1|12|0|0|{TIT}|1200x240w"} << kana
        << QStringList{"FontSize 7.2", "CurrentY 0", "PrintLine \"" + kana.left(7) + "…\""};
    // A Latin letter is 100 twips at 10 points, so fifteen fit. "Harbour Lights" takes fourteen;
    // the blank after it is printed on neither line.
    QTest::newRow("Latin breaks between words, the blank at the break goes")
        << QStringList{"TEX 3|0|0|-1|10|0|0|{TIT}|1500x400w"} << u"Harbour Lights Sessions"_qs
        << QStringList{"FontSize 10", "CurrentY 0", "PrintLine \"Harbour Lights\"", "CurrentY 200",
                       "PrintLine \"Sessions\""};
    // Northbound has ten letters. At 10 points only eight would fit, so the size drops until a
    // letter is 80 twips wide, which is 8 points.
    QTest::newRow("a word shrinks before it is broken inside")
        << QStringList{"TEX 3|0|0|-1|10|0|0|{TIT}|800x400w"} << u"Northbound Ferry"_qs
        << QStringList{"FontSize 8", "CurrentY 0", "PrintLine \"Northbound\"", "CurrentY 160", "PrintLine \"Ferry\""};
    // Even at 6 points, with letters of 60 twips, only five fit across. The word must be split
    // then, and five and five letters fill two lines.
    QTest::newRow("a word wider than the box at the floor breaks between its letters")
        << QStringList{"TEX 3|0|0|-1|10|0|0|{TIT}|300x600w"} << u"Lighthouse"_qs
        << QStringList{"FontSize 6", "CurrentY 0", "PrintLine \"Light\"", "CurrentY 120", "PrintLine \"house\""};
    // Five characters fit a line, so 。 would open the second one. The character before it moves
    // down as well, which leaves the first line one short.
    QTest::newRow("kinsoku: 。 never starts a line")
        << QStringList{"TEX 3|0|0|-1|10|0|0|{TIT}|1000x600w"} << u"あいうえお。かきくけこ"_qs
        << QStringList{"FontSize 10", "CurrentY 0", "PrintLine \"あいうえ\"", "CurrentY 200",
                       "PrintLine \"お。かきく\"", "CurrentY 400", "PrintLine \"けこ\""};
    QTest::newRow("kinsoku: 、 never starts a line")
        << QStringList{"TEX 3|0|0|-1|10|0|0|{TIT}|1000x600w"} << u"あいうえお、かきくけこ"_qs
        << QStringList{"FontSize 10", "CurrentY 0", "PrintLine \"あいうえ\"", "CurrentY 200",
                       "PrintLine \"お、かきく\"", "CurrentY 400", "PrintLine \"けこ\""};
    // The opening bracket takes one of the five places, so the closing one would start the second
    // line. え goes down with it.
    QTest::newRow("kinsoku: 」 never starts a line")
        << QStringList{"TEX 3|0|0|-1|10|0|0|{TIT}|1000x600w"} << u"「あいうえ」かきくけ"_qs
        << QStringList{"FontSize 10", "CurrentY 0", "PrintLine \"「あいう\"", "CurrentY 200",
                       "PrintLine \"え」かきく\"", "CurrentY 400", "PrintLine \"け\""};
    QTest::newRow("kinsoku: ） never starts a line")
        << QStringList{"TEX 3|0|0|-1|10|0|0|{TIT}|1000x600w"} << u"あいうえお）かきくけこ"_qs
        << QStringList{"FontSize 10", "CurrentY 0", "PrintLine \"あいうえ\"", "CurrentY 200",
                       "PrintLine \"お）かきく\"", "CurrentY 400", "PrintLine \"けこ\""};
    // The bracket would still fit as the fifth character but would then stand alone at the end, so
    // it moves to the line of the text it opens.
    QTest::newRow("kinsoku: 「 never ends a line")
        << QStringList{"TEX 3|0|0|-1|10|0|0|{TIT}|1000x600w"} << u"あいうえ「かきく」"_qs
        << QStringList{"FontSize 10", "CurrentY 0", "PrintLine \"あいうえ\"", "CurrentY 200",
                       "PrintLine \"「かきく」\""};
    QTest::newRow("kinsoku: （ never ends a line")
        << QStringList{"TEX 3|0|0|-1|10|0|0|{TIT}|1000x600w"} << u"あいうえ（かきく）"_qs
        << QStringList{"FontSize 10", "CurrentY 0", "PrintLine \"あいうえ\"", "CurrentY 200",
                       "PrintLine \"（かきく）\""};
    // The line break in the text starts a new line even though くけ would fit behind かき.
    QTest::newRow("each line of the text wraps on its own")
        << QStringList{"TEX 3|0|0|-1|10|0|0|{TIT}|1000x600w"} << u"あいうえおかき\r\nくけ"_qs
        << QStringList{"FontSize 10", "CurrentY 0", "PrintLine \"あいうえお\"", "CurrentY 200",
                       "PrintLine \"かき\"", "CurrentY 400", "PrintLine \"くけ\""};
    // With no height there is nothing to shrink for: twelve characters give lines of five, five
    // and two, however far down they reach.
    QTest::newRow("without a height it wraps at its size and never shrinks")
        << QStringList{"TEX 3|0|0|-1|10|0|0|{TIT}|1000w"} << kana.left(12)
        << QStringList{"FontSize 10", "CurrentY 0", "PrintLine \"" + kana.left(5) + "\"", "CurrentY 200",
                       "PrintLine \"" + kana.mid(5, 5) + "\"", "CurrentY 400", "PrintLine \"" + kana.mid(10, 2) + "\""};
}

void TestDrawLabel::wrappingBoxes()
{
    QFETCH(QStringList, style);
    QFETCH(QString, title);
    QFETCH(QStringList, expected);
    LabelTexts texts = SampleTexts();
    texts[Field_Title] = title;
    const Run run = Draw(style, 1.0f, QPoint(0, 0), 2, u"FontSize|CurrentY|PrintLine"_qs, texts);
    QVERIFY2(run.Result.Ok, qPrintable(run.Result.Reason));
    QCOMPARE(run.Lines, expected);
}

// Track lines as a table: number at the left, the title after it (wrapped with a hanging
// indent onto free rows), the length right-aligned at the box's right edge.
void TestDrawLabel::trackTables_data()
{
    QTest::addColumn<QStringList>("style");
    QTest::addColumn<QString>("tracks");
    QTest::addColumn<QStringList>("expected");

    // One piece of a row as its three trace lines. A track is drawn in up to three pieces, each
    // with its own position, so rows are put together by adding these lists.
    auto at = [](double x, double y, const QString& text) {
        return QStringList{u"CurrentX "_qs + QString::number(x), u"CurrentY "_qs + QString::number(y),
                           u"PrintLine "_qs + JsonString(text)};
    };
    // Characters are 100 twips wide here. The title starts after two digits and a gap of one, at
    // 300. A length ends at 2000, so 3:00 starts at 1600 and 12:01 at 1500.
    QTest::newRow("lines that fit keep their size; lengths align right")
        << QStringList{"TEX 3|0|0|200|10|0|0|{LB1}|2000x600t"} << u"01 Undertow 3:00\r\n02 Nine Bells 12:01"_qs
        << QStringList{"FontSize 10"} + at(0, 0, u"01"_qs) + at(300, 0, u"Undertow"_qs) + at(1600, 0, u"3:00"_qs) +
               at(0, 200, u"02"_qs) + at(300, 200, u"Nine Bells"_qs) + at(1500, 200, u"12:01"_qs);
    // The box has three rows for two tracks, so one is free for the rest of the title. The length
    // stays beside the title's first row, and the next track moves down to 400.
    QTest::newRow("a long title wraps onto a free row under itself")
        << QStringList{"TEX 3|0|0|200|10|0|0|{LB1}|2000x600t"} << u"01 Lanterns on the Water 3:45\r\n02 Nine Bells 6:01"_qs
        << QStringList{"FontSize 10"} + at(0, 0, u"01"_qs) + at(300, 0, u"Lanterns on"_qs) + at(300, 200, u"the Water"_qs) +
               at(1600, 0, u"3:45"_qs) + at(0, 400, u"02"_qs) + at(300, 400, u"Nine Bells"_qs) + at(1600, 400, u"6:01"_qs);
    // One row fits at the floor, with characters of 60 twips. The title runs from 180 to a gap
    // before the length, at 2000 - 4 * 60 = 1760. It gives way, so the length can still be read.
    QTest::newRow("the title is shortened, its length stays whole")
        << QStringList{"TEX 3|0|0|200|10|0|0|{LB1}|2000x200t"} << u"11 Dirty Little Girl From the Fishing Town 5:02"_qs
        << QStringList{"FontSize 6"} + at(0, 0, u"11"_qs) + at(180, 0, u"Dirty Little Girl From…"_qs) +
               at(1760, 0, u"5:02"_qs);
    // At the floor of 6 points the pitch is 120, and 400 twips hold three rows. One of them goes
    // to the note, so two tracks are shown and three of the five are counted as left out.
    QTest::newRow("rows run out: the last row says how many tracks were left out")
        << QStringList{"TEX 3|0|0|200|10|0|0|{LB1}|2000x400t"} << u"01 A 1:00\r\n02 B 1:00\r\n03 C 1:00\r\n04 D 1:00\r\n05 E 1:00"_qs
        << QStringList{"FontSize 6"} + at(0, 0, u"01"_qs) + at(180, 0, u"A"_qs) + at(1760, 0, u"1:00"_qs) +
               at(0, 120, u"02"_qs) + at(180, 120, u"B"_qs) + at(1760, 120, u"1:00"_qs) + at(0, 240, u"…ほか 3 曲"_qs);
    // The 2 in "Disc 2" is neither a leading number nor a length, so the line starts at the left
    // edge with no room kept for a number.
    QTest::newRow("a line without a number or length is a title of the whole width")
        << QStringList{"TEX 3|0|0|200|10|0|0|{LB1}|2000x400t"} << u"Disc 2\r\n12 Pier 3:06"_qs
        << QStringList{"FontSize 10"} + at(0, 0, u"Disc 2"_qs) + at(0, 200, u"12"_qs) + at(300, 200, u"Pier"_qs) +
               at(1600, 200, u"3:06"_qs);
    // At 4 points the total takes 7 * 40 = 280 twips and starts at 1220. Before the gap there is
    // room for fourteen ems, thirteen characters and the "…", so the artist disappears completely.
    QTest::newRow("a spine line: title and artist shortened, the total whole")
        << QStringList{"TEX 3|0|0|-1|6|0|0|{TIT}　{ART} {TIM}|1500x130t"} << QString()
        << QStringList{"FontSize 4"} + at(0, 0, u"遠い街の灯りと、まだ名前の…"_qs) + at(1220, 0, u"101:57+"_qs);
}

void TestDrawLabel::trackTables()
{
    QFETCH(QStringList, style);
    QFETCH(QString, tracks);
    QFETCH(QStringList, expected);
    LabelTexts texts = SampleTexts();
    // The five track rows read this field through {LB1}. The title, artist and time below it serve
    // the spine row.
    texts[Field_Contents1] = tracks;
    texts[Field_Title] = QStringLiteral("遠い街の灯りと、まだ名前のない季節のうた");
    texts[Field_Artist] = QStringLiteral("水無月しずく");
    texts[Field_Time] = QStringLiteral("101:57+");
    const Run run = Draw(style, 1.0f, QPoint(0, 0), 2, u"FontSize|CurrentX|CurrentY|PrintLine"_qs, texts);
    QVERIFY2(run.Result.Ok, qPrintable(run.Result.Reason));
    QCOMPARE(run.Lines, expected);
}

void TestDrawLabel::trackLineParts_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("parts");
    QTest::newRow("number, title, length") << u"01 夜明け 3:45"_qs << QStringList{"01", "夜明け", "3:45"};
    QTest::newRow("a title with blanks and a performer")
        << u"02 風のうた / 鈴木一郎 4:02"_qs << QStringList{"02", "風のうた / 鈴木一郎", "4:02"};
    // The dot stays with the number, and a length may have hours.
    QTest::newRow("hours and a number with a dot") << u"3. Suite 1:02:03"_qs << QStringList{"3.", "Suite", "1:02:03"};
    QTest::newRow("a total that leaves unknown lengths out") << u"Title 80:03+"_qs << QStringList{"", "Title", "80:03+"};
    QTest::newRow("no length") << u"11 Last Boat Home"_qs << QStringList{"11", "Last Boat Home", ""};
    QTest::newRow("a year is no number of a track") << u"1999 Nights 3:00"_qs << QStringList{"", "1999 Nights", "3:00"};
    // Only a time at the end of the line is a length, so 8:15 remains part of the title.
    QTest::newRow("a time inside the title stays in it") << u"07 8:15 Express 4:00"_qs << QStringList{"07", "8:15 Express", "4:00"};
    // Text that is no valid length is not lost: it stays at the end of the title, and the length
    // is empty.
    QTest::newRow("seconds past 59 are no length") << u"01 Count 3:75"_qs << QStringList{"01", "Count 3:75", ""};
}

void TestDrawLabel::trackLineParts()
{
    QFETCH(QString, line);
    QFETCH(QStringList, parts);
    const TrackLineParts p = SplitTrackLine(line);
    QCOMPARE((QStringList{p.Number, p.Title, p.Length}), parts);
}

// Each text drawn shortened or with lines left out is named with its box on the surface, in
// every form of box; a text that fits is not.
void TestDrawLabel::cutTextsAreReported()
{
    LabelTexts texts = SampleTexts();
    texts[Field_Title] = QStringLiteral("あいうえおかきくけこさしすせそたちつてと");
    // Elements 0, 3 and 4 are too long for their boxes, one for each form of box. Element 1, the
    // short artist, fits, and element 2 is a line, so the numbers reported must skip both.
    const Run run = Draw({"TEX 3|100|200|-1|12|0|0|{TIT}|1000", "TEX 3|0|0|-1|12|0|0|{ART}|1000x300w",
                          "LIN 3|0|0|1|1", "TEX 3|50|60|-1|12|0|0|{TIT}|1200x240w", "TEX 3|0|0|200|10|0|0|{LB1}|2000x200t"},
                         0.5f, QPoint(1000, 2000), 2, {}, texts);
    QVERIFY(run.Result.Ok);
    QCOMPARE(run.Result.Cuts.size(), std::size_t(3));
    QCOMPARE(run.Result.Cuts[0].Element, 0);
    QCOMPARE(run.Result.Cuts[1].Element, 3);
    QCOMPARE(run.Result.Cuts[2].Element, 4);
    const CutText& box = run.Result.Cuts[1];
    // The box is given in surface coordinates: 50 * 0.5 + 1000 = 1025 and 60 * 0.5 + 2000 = 2030,
    // then 1200 * 0.5 = 600 across and 240 * 0.5 = 120 down.
    QCOMPARE((QList<double>{box.X1, box.Y1, box.X2, box.Y2}), (QList<double>{1025, 2030, 1625, 2150}));
    QCOMPARE(CutTextsMessage(run.Result), QStringLiteral("3 か所の文字が枠に収まっていません"));
    // The message names the element by its number counted from 0, so the second cut is element 3.
    QCOMPARE(CutTextLines(run.Result).value(1), QStringLiteral("要素 3 の文字が枠に収まらず，短くしました．"));

    texts[Field_Title] = QStringLiteral("あ");
    texts[Field_Contents1] = QStringLiteral("1 a");
    const Run fits = Draw({"TEX 3|100|200|-1|12|0|0|{TIT}|1000", "TEX 3|0|0|200|10|0|0|{LB1}|2000x200t"}, 1.0f,
                          QPoint(0, 0), 2, {}, texts);
    QVERIFY(fits.Result.Cuts.empty());
    // With nothing cut the message is empty.
    QVERIFY(CutTextsMessage(fits.Result).isEmpty());
}

void TestDrawLabel::failures_data()
{
    QTest::addColumn<QStringList>("style");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QStringList>("drawn");
    // Counted from 0. In the rows built with after() the faulty element is the second one, so the
    // number is 1.
    QTest::addColumn<int>("element");
    QTest::addColumn<QString>("reason");

    const QStringList first{"LIN 3|0|0|1|1"};
    const QStringList drawn{"DrawLine 0 0 1 1"};
    // Puts the faulty line behind a good one, so each row also shows that what was drawn before
    // the failure stays on the surface.
    auto after = [&](const char* line) { return first + QStringList{QString::fromUtf8(line)}; };
    QTest::newRow("a coordinate that is no number")
        << after("LIN 3|0|abc|1|1") << 1.0f << drawn << 1 << u"値 2 (\"abc\") が数値ではありません．"_qs;
    QTest::newRow("an empty coordinate") << after("BOX 3|0|0||1") << 1.0f << drawn << 1
                                         << u"値 3 (\"\") が数値ではありません．"_qs;
    QTest::newRow("a number with trailing text") << after("LIN 3|0|0|1|12mm") << 1.0f << drawn << 1
                                                 << u"値 4 (\"12mm\") が数値ではありません．"_qs;
    // The mask has to be readable even to decide whether the element is drawn, so this fails in
    // any mode.
    QTest::newRow("a mask that is no number") << after("LIN x|0|0|1|1") << 1.0f << drawn << 1
                                              << u"値 0 (\"x\") が数値ではありません．"_qs;
    // 3e9 is a number, and exponents are read here. What fails is the placed result, which is
    // above 2147483647.
    QTest::newRow("a placed coordinate beyond 32 bits") << after("LIN 3|0|0|3e9|1") << 1.0f << drawn << 1
                                                        << u"値 3 (\"3e9\") の位置がページの座標の範囲を外れています．"_qs;
    // 30000 fits 16 bits as written but becomes 36000 at scale 1.2. The limit holds for the scaled
    // radius.
    QTest::newRow("a radius beyond 16 bits once scaled") << after("CIR 3|0|0|30000|0|0") << 1.2f << drawn << 1
                                                         << u"値 3 (\"30000\") の半径が -32768 から 32767 の範囲を外れています．"_qs;
    QTest::newRow("start angle 400") << after("CIR 3|0|0|10|400|0") << 1.0f << drawn << 1
                                     << u"値 4 (\"400\") の開始角が -360 から 360 度の範囲を外れています．"_qs;
    QTest::newRow("start angle -361") << after("CIR 3|0|0|10|-361|0") << 1.0f << drawn << 1
                                      << u"値 4 (\"-361\") の開始角が -360 から 360 度の範囲を外れています．"_qs;
    // An end angle past 360 is normally reduced, as 400 is to 40, but it has to fit 16 bits before
    // that.
    QTest::newRow("an end angle beyond 16 bits") << after("CIR 3|0|0|10|0|40000") << 1.0f << drawn << 1
                                                 << u"値 5 (\"40000\") が -32768 から 32767 の範囲を外れています．"_qs;
    QTest::newRow("a pitch beyond 32 bits") << after("TEX 3|0|0|3e9|10|0|0|a") << 1.0f << drawn << 1
                                            << u"値 3 (\"3e9\") が -2147483648 から 2147483647 の範囲を外れています．"_qs;
    QTest::newRow("a font size beyond 16 bits") << after("TEX 3|0|0|0|32768|0|0|a") << 1.0f << drawn << 1
                                                << u"値 4 (\"32768\") が -32768 から 32767 の範囲を外れています．"_qs;
    QTest::newRow("an italic switch that is no number") << after("TEX 3|0|0|0|10|0|yes|a") << 1.0f << drawn << 1
                                                        << u"値 6 (\"yes\") が数値ではありません．"_qs;
    // Each placeholder grows into the three letters of the title: 350000 * 3 = 1050000 characters,
    // just over 1048576. The message shows the first 40 characters of the value, which are eight
    // placeholders.
    QTest::newRow("a text that placeholders blow up beyond a million characters")
        << first + QStringList{u"TEX 3|0|0|0|10|0|0|"_qs + u"{TIT}"_qs.repeated(350000)} << 1.0f << drawn << 1
        << u"値 7 (\"{TIT}{TIT}{TIT}{TIT}{TIT}{TIT}{TIT}{TIT}…\") は差し込みを広げると 1048576 文字を超えます．"_qs;
    QTest::newRow("a long value is cut in the message")
        << after("LIN 3|0123456789012345678901234567890123456789xyz|0|0|0") << 1.0f << drawn << 1
        << u"値 1 (\"0123456789012345678901234567890123456789…\") が数値ではありません．"_qs;
    // Values 1 to 4 of the circle are good, but the last is read before anything is drawn, so no
    // half of it appears. The text before it is complete, and the last line is missing.
    QTest::newRow("the failing element draws nothing, later ones are not reached")
        << QStringList{"LIN 3|0|0|1|1", "TEX 3|0|0|0|10|0|0|{TIT}", "CIR 3|0|0|10|0|x", "LIN 3|5|5|6|6"}
        << 1.0f
        << QStringList{"DrawLine 0 0 1 1", "FontSize 10", "FontName \"ＭＳ Ｐゴシック\"", "FontBold 0",
                       "FontItalic 0", "CurrentX 0", "CurrentY 0", "PrintLine \"Abc\""}
        << 2 << u"値 5 (\"x\") が数値ではありません．"_qs;
}

void TestDrawLabel::failures()
{
    QFETCH(QStringList, style);
    QFETCH(float, scale);
    QFETCH(QStringList, drawn);
    QFETCH(int, element);
    QFETCH(QString, reason);
    const Run run = Draw(style, scale, QPoint(0, 0), 2);
    QVERIFY(!run.Result.Ok);
    QCOMPARE(run.Result.Element, element);
    // The exact wording is compared, since it names the value's number and its text as the style
    // has them.
    QCOMPARE(run.Result.Reason, reason);
    QCOMPARE(run.Lines, drawn);
}

void TestDrawLabel::headerAtScale1()
{
    RecordingSurface s;
    const auto style = StyleOf({"LIN 1|0|0|1|1"});
    QVERIFY(DrawLabel(SampleTexts(), s, 1.0f, 500, 1000, *style, Mode_PlainPaper).Ok);
    // The same offsets that move the line to 500 and 1000 leave the header at the corner of the
    // page.
    QCOMPARE(s.Lines(), HeaderAtScale1() + QStringList{"DrawLine 500 1000 501 1001"});
}

// The header's products are single precision and are placed neither by the offsets nor by
// the style's origin.
void TestDrawLabel::headerAtScale08()
{
    RecordingSurface s;
    // With no elements in the style the trace is the header alone, so its length can be checked as
    // well.
    const auto style = StyleOf({"ORIGIN 100|200"});
    QVERIFY(DrawLabel(SampleTexts(), s, 0.8f, 500, 1000, *style, Mode_PlainPaper).Ok);
    const QStringList lines = s.Lines();
    QCOMPARE(lines.size(), HeaderCallCount);
    // The box is 3400 * 0.8 by 550 * 0.8. The three colour values are not scaled.
    QCOMPARE(lines[0], u"FillBox 0 0 2720 440 200 200 200"_qs);
    QCOMPARE(lines[1], u"CurrentX 20"_qs);
    QCOMPARE(lines[2], u"CurrentY 4"_qs);
    QCOMPARE(lines[3], u"FontSize 9.6"_qs);
    QCOMPARE(lines[9], u"CurrentX 464"_qs);
    QCOMPARE(lines[10], u"CurrentY 240"_qs);
    // In float 9 * 0.8f is slightly above 7.2, and the trace shows it. Computing in double or
    // rounding first would change this line.
    QCOMPARE(lines[11], u"FontSize 7.2000003"_qs);
}

void TestDrawLabel::noHeaderInStickerMode()
{
    RecordingSurface s;
    const auto style = StyleOf({"TEX 3|0|0|0|10|0|0|a"});
    QVERIFY(DrawLabel(SampleTexts(), s, 1.0f, 0, 0, *style, Mode_Sticker).Ok);
    // The first text element sets the whole font itself.
    QCOMPARE(s.Lines(), (QStringList{"FontSize 10", "FontName \"ＭＳ Ｐゴシック\"", "FontBold 0", "FontItalic 0",
                                     "CurrentX 0", "CurrentY 0", "PrintLine \"a\""}));
}

void TestDrawLabel::emptyStyleDrawsOnlyHeader()
{
    RecordingSurface s;
    // Kind 0 in the first slot ends the list at once, so the line after it is not drawn in either
    // mode.
    const auto style = StyleOf({"NONE 3|0|0|1|1", "LIN 3|0|0|1|1"});
    QVERIFY(DrawLabel(SampleTexts(), s, 1.0f, 500, 1000, *style, Mode_PlainPaper).Ok);
    QCOMPARE(s.Lines(), HeaderAtScale1());
    // The surface collects calls over several draws; without this the header from the first would
    // still be there.
    s.Clear();
    QVERIFY(DrawLabel(SampleTexts(), s, 1.0f, 500, 1000, *style, Mode_Sticker).Ok);
    QVERIFY(s.Calls.isEmpty());
}

void TestDrawLabel::allElementsDrawnThenStop()
{
    QStringList lines;
    QStringList expected;
    // Fills the last slot too, so no kind 0 ends the list and the drawing has to stop at the limit
    // itself. Each line has its own x, which would show one skipped, repeated or out of order.
    for (int i = 0; i < MaxElements; ++i) {
        lines.append(QStringLiteral("LIN 3|%1|0|%1|1").arg(i));
        expected.append(QStringLiteral("DrawLine %1 0 %1 1").arg(i));
    }
    const Run run = Draw(lines, 1.0f, QPoint(0, 0), 2);
    QVERIFY(run.Result.Ok);
    QCOMPARE(run.Lines, expected);
}

// The surface's size is asked for once per element, when its second line is placed, and
// never for a one-line text.
void TestDrawLabel::defaultPitchReadsSizeOncePerElement()
{
    RecordingSurface s;
    Draw({"TEX 3|0|0|-1|10|0|0|a\nb\nc\nd"}, 1.0f, QPoint(0, 0), 2, {}, SampleTexts(), &s);
    // Four lines need three steps, but the size is read for the first step and used again for the
    // others.
    QCOMPARE(s.FontSizeReads, 1);
    RecordingSurface one;
    // The second text ends in a line end, which starts no new line, so neither element has a
    // second line to place.
    Draw({"TEX 3|0|0|-1|10|0|0|a", "TEX 3|0|0|-1|10|0|0|b\r\n"}, 1.0f, QPoint(0, 0), 2, {}, SampleTexts(), &one);
    QCOMPARE(one.FontSizeReads, 0);
}

// A device that offers whole points only: the step is the em of the size it really took.
void TestDrawLabel::defaultPitchOnRoundingSurface()
{
    RecordingSurface s;
    s.SizeRule = [](float points) { return std::floor(points); };
    const Run run = Draw({"TEX 3|0|0|-1|10|0|0|a\nb"}, 0.85f, QPoint(0, 0), 2, u"CurrentY|FontSize"_qs,
                         SampleTexts(), &s);
    // 10 * 0.85 asks for 8.5 points, and that is what the trace shows. The surface takes 8, so the
    // step is 8 * 20 = 160 and not 170.
    QCOMPARE(run.Lines, (QStringList{"FontSize 8.5", "CurrentY 0", "CurrentY 160"}));
}

void TestDrawLabel::scannerStartsFreshEachCall()
{
    // The text ends inside a placeholder name. If that name stayed open for the next label, its
    // first letter would be added to it and the second draw would print nothing.
    const QStringList style{"TEX 3|0|0|0|10|0|0|a{TI"};
    RecordingSurface s;
    Draw(style, 1.0f, QPoint(0, 0), 2, {}, SampleTexts(), &s);
    Draw(style, 1.0f, QPoint(0, 0), 2, {}, SampleTexts(), &s);
    QCOMPARE(s.Lines().filter(u"PrintLine"_qs), (QStringList{"PrintLine \"a\"", "PrintLine \"a\""}));
}

void TestDrawLabel::failureMessage()
{
    const Run run = Draw({"LIN 3|0|0|1|1", "LIN 3|0|0|1|1", "LIN 3|0|0|abc|1"}, 1.0f, QPoint(0, 0), 2);
    QCOMPARE(DrawFailureMessage(run.Result),
             u"ラベルスタイルの要素 2 を描けませんでした．\r\n値 3 (\"abc\") が数値ではありません．"_qs);

    // An origin beyond the page's coordinates fails before any element, the header drawn.
    RecordingSurface s;
    auto style = StyleOf({"LIN 3|0|0|1|1"});
    // 2000000000 fits 32 bits, but scaled by 1.2 it is 2400000000 and does not.
    style->OriginX = 2000000000;
    const DrawResult r = DrawLabel(SampleTexts(), s, 1.2f, 500, 1000, *style, Mode_PlainPaper);
    QVERIFY(!r.Ok);
    // No element is at fault, so the number is -1, and the message below leaves the element out.
    // It gives the origin as it stands in the style, not the scaled one.
    QCOMPARE(r.Element, -1);
    QCOMPARE(s.Calls.size(), HeaderCallCount);
    QCOMPARE(DrawFailureMessage(r), u"ラベルスタイルを描けませんでした．\r\n"
                                    u"ラベルの原点 (2000000000, 0) がページの座標の範囲を外れています．"_qs);
}

// Every number in a trace line reads back to the very value of its type.
void TestDrawLabel::callLinesReadBack()
{
    RecordingSurface s;
    // The values test the shortest text that still gives the same float: 0.1f must print as 0.1
    // and not with the digits it has as a double. The last one is the largest finite float.
    s.FillBox(0.1f, 2720.0f, -1.5e-7f, 3.4028235e38f, Rgb{1, 2, 3});
    s.SetCurrentY(0.1);
    // Quotes, backslashes and control characters are escaped, so a text cannot break its trace
    // line. The accented letter stays as it is.
    s.SetFontName(u"a\"b\\c\td\u0001é"_qs);
    const QStringList lines = s.Lines();
    QCOMPARE(lines[0], u"FillBox 0.1 2720 -1.5e-07 3.4028235e+38 1 2 3"_qs);
    QCOMPARE(lines[1], u"CurrentY 0.1"_qs);
    QCOMPARE(lines[2], u"FontName \"a\\\"b\\\\c\\td\\u0001é\""_qs);
    const QStringList parts = lines[0].split(u' ');
    QCOMPARE(parts[3].toFloat(), -1.5e-7f);
}

// No application object is created. The .moc file is included below because the Q_OBJECT class is
// defined in this source file.
QTEST_APPLESS_MAIN(TestDrawLabel)
#include "test_drawlabel.moc"
