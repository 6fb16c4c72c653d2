// The style file reader, rule by rule, on small files written by the test; and the style
// library that ships with the program.
#include "core/Cp932.h"
#include "core/LabelModel.h"
#include "core/Numbers.h"
#include "core/TextBox.h"
#include "styles/StyleLibrary.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// One check on a loaded table: What is the path that Probe looks up and Value the text it must
// give. Numbers and switches are compared as text too, so a size is written "9.75" and a switch
// "on" or "off".
struct Expect {
    QString What;    // "Count", "1.Name", "0.Font.Size", "2.Elements", "1.E0.Kind", "1.E0.V7" ...
    QString Value;
};
using Expectations = QList<Expect>;

// What stands at the path when the loader is called: a file holding the row's bytes, nothing, or
// the temporary folder itself.
enum class Target { File, Missing, Folder };

// Ends in CR LF on purpose. The rows on LF show that the header's own line end decides whether a
// lone LF ends a line, so everything built on this constant is read with LF as an ordinary
// character.
const QByteArray Header = "KOVRINA STYLE FILE\r\n";

// Turns one field of a slot into text for comparison. An unknown field name comes back as a
// "<unknown probe ...>" text, so a mistyped row fails with a readable message. Element and value
// numbers index the arrays directly, so a row has to stay within their bounds.
QString SlotField(const LabelStyle& s, const QString& field)
{
    if (field == u"Name") return s.Name;
    if (field == u"Comment") return s.Comment;
    if (field == u"Font.Name") return s.Font.Name;
    // Seventeen significant digits tell any two doubles apart. With the default six, 10.123456
    // would print as 10.1235 whether or not the loader had rounded it, and the four-decimals row
    // would prove nothing.
    if (field == u"Font.Size") return QString::number(s.Font.Size, 'g', 17);
    if (field == u"Font.Bold") return s.Font.Bold ? "on" : "off";
    if (field == u"Font.Italic") return s.Font.Italic ? "on" : "off";
    if (field == u"Elements") return QString::number(s.ElementCount());
    // Group 1 is the element number, group 2 is "Kind" or the whole "V7", and group 3 is the value
    // number alone. "E0.V7" gives 0, "V7" and 7.
    static const QRegularExpression element(QStringLiteral("^E(\\d+)\\.(Kind|V(\\d+))$"));
    const QRegularExpressionMatch m = element.match(field);
    if (!m.hasMatch())
        return QStringLiteral("<unknown probe %1>").arg(field);
    const StyleElement& e = s.Elements[m.captured(1).toUInt()];
    if (m.captured(2) == u"Kind")
        return QString::number(e.Kind);
    return e.Values[m.captured(3).toUInt()];
}

// Splits at the first dot and leaves later ones to SlotField: "1.E0.V7" is slot 1, field "E0.V7",
// and "1.Font.Name" is slot 1, field "Font.Name". Apart from "Count", a path must have a dot,
// because the result of indexOf is used unchecked.
QString Probe(const StyleTable& table, const QString& what)
{
    if (what == u"Count")
        return QString::number(table.Count);
    const qsizetype dot = what.indexOf(u'.');
    const int slot = what.first(dot).toInt();
    return SlotField(table.Slots[static_cast<std::size_t>(slot)], what.sliced(dot + 1));
}

// Every field of every slot, so that "unchanged" means unchanged.
QByteArray TableFingerprint(const StyleTable& t)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The zero byte after each text marks where it ends. Without it "ab" then "c" would hash the
    // same as "a" then "bc", and text moved from one field to the next would go unnoticed.
    auto add = [&hash](const QString& s) {
        hash.addData(s.toUtf8());
        hash.addData(QByteArrayView("\0", 1));
    };
    add(QString::number(t.Count));
    for (const LabelStyle& s : t.Slots) {
        add(s.Name);
        add(s.Comment);
        add(QStringLiteral("%1 %2 %3 %4").arg(s.OriginX).arg(s.OriginY).arg(s.Extra1).arg(s.Extra2));
        add(QStringLiteral("%1 %2 %3 %4").arg(s.Font.Name).arg(s.Font.Size).arg(s.Font.Bold).arg(s.Font.Italic));
        // Walks all of Elements and does not stop at ElementCount(), so a value written beyond the
        // counted elements changes the fingerprint as well.
        for (const StyleElement& e : s.Elements) {
            add(QString::number(e.Kind));
            for (const QString& v : e.Values)
                add(v);
        }
    }
    return hash.result();
}

// Puts CR LF after each line, the last included. Rows about other line ends, a missing last line
// end or the header itself spell out their bytes instead.
QByteArray Lines(const QList<QByteArray>& lines)
{
    QByteArray out = Header;
    for (const QByteArray& l : lines)
        out += l + "\r\n";
    return out;
}

}  // namespace

// Lets Qt Test store these types in data columns. The macro specializes a Qt template, so it has
// to stand at global scope, after the unnamed namespace that defines the types.
Q_DECLARE_METATYPE(Expectations)
Q_DECLARE_METATYPE(Target)

class TestStyleLibrary : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this with reader() by the _data suffix: it runs first to build the table, then
    // reader() runs once for each row.
    void reader_data();
    void reader();
    void shippedLibrary();
};

// Each row gives the target, the bytes, the expected return value and the probes to make
// afterwards. Rows that expect false have no probes, because reader() then compares the whole
// table with its state before the call.
void TestStyleLibrary::reader_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("result");
    QTest::addColumn<Expectations>("expect");

    const Target F = Target::File;

    // --- the header ---
    QTest::newRow("missing file: false, table unchanged") << Target::Missing << QByteArray() << false << Expectations{};
    QTest::newRow("a folder is no file: false") << Target::Folder << QByteArray() << false << Expectations{};
    // Without a header line the file is refused, whether it has no bytes at all or, as in the next
    // row, nothing but line ends.
    QTest::newRow("empty file: false") << F << QByteArray() << false << Expectations{};
    QTest::newRow("only empty lines: false") << F << QByteArray("\r\n\r\n\r") << false << Expectations{};
    QTest::newRow("empty lines before the header are allowed") << F
        << QByteArray("\r\n\r\n\rKOVRINA STYLE FILE\r\nSTYLENAME = A\r\n") << true
        << Expectations{{"Count", "1"}, {"1.Name", "A"}};
    // Comments are skipped after the header, not before it: the first line that is not empty has
    // to be the header.
    QTest::newRow("comment before the header: false") << F
        << QByteArray("# styles\r\nKOVRINA STYLE FILE\r\nSTYLENAME = A\r\n") << false << Expectations{};
    // Spaces around the header are trimmed, yet a line made of spaces does not count as empty
    // here. Testing for emptiness after trimming would wrongly let this file through.
    QTest::newRow("a line of spaces before the header: false") << F
        << QByteArray("   \r\nKOVRINA STYLE FILE\r\nSTYLENAME = A\r\n") << false << Expectations{};
    QTest::newRow("header with spaces around it is accepted") << F
        << QByteArray("   KOVRINA STYLE FILE  \r\nSTYLENAME = A\r\n") << true << Expectations{{"Count", "1"}};
    // Trimming removes spaces only: a tab is a character of the line like any other.
    QTest::newRow("header followed by a tab: false") << F
        << QByteArray("KOVRINA STYLE FILE\t\r\nSTYLENAME = A\r\n") << false << Expectations{};
    QTest::newRow("header after a tab: false") << F
        << QByteArray("\tKOVRINA STYLE FILE\r\nSTYLENAME = A\r\n") << false << Expectations{};
    QTest::newRow("header in other letter case: false") << F
        << QByteArray("Kovrina Style File\r\nSTYLENAME = A\r\n") << false << Expectations{};
    // The end of the file ends the last line, so the header needs no line end of its own. A
    // library without styles still loads with true.
    QTest::newRow("header alone, no line end: Count 0") << F << QByteArray("KOVRINA STYLE FILE") << true
        << Expectations{{"Count", "0"}};
    // Slot 0 collects what comes before the first STYLENAME, and Count does not include it.
    QTest::newRow("header and no STYLENAME gives Count 0") << F << Lines({"COMMENT = c", "# x"}) << true
        << Expectations{{"Count", "0"}, {"0.Comment", "c"}};
    // A library written with LF line ends, as an editor on Linux writes it, reads line by line.
    QTest::newRow("a header ending in LF: every LF ends a line") << F
        << QByteArray("KOVRINA STYLE FILE\nSTYLENAME = A\nCOMMENT = c\n\n# x\nLIN = 3|0|0|1|1\r\nSTYLENAME = B") << true
        << Expectations{{"Count", "2"}, {"1.Name", "A"}, {"1.Comment", "c"}, {"1.Elements", "1"}, {"2.Name", "B"}};
    // Differs from the next row in the header's line end. Here the header ends in LF, so the LFs
    // before it are empty lines; there it ends in CR LF, so the LF becomes the first character of
    // the header line and the comparison fails.
    QTest::newRow("empty LF lines before an LF header") << F
        << QByteArray("\n\nKOVRINA STYLE FILE\nSTYLENAME = A\n") << true << Expectations{{"Count", "1"}, {"1.Name", "A"}};
    QTest::newRow("a lone LF before a CR LF header is in the header line: false") << F
        << QByteArray("\nKOVRINA STYLE FILE\r\nSTYLENAME = A\r\n") << false << Expectations{};
    // The one trimming rule of the style and sheet files.
    QTest::newRow("a tabbed name keeps its tabs") << F
        << Lines({"STYLENAME = \tTabbed\t"}) << true << Expectations{{"1.Name", "\tTabbed\t"}};

    // --- lines ---
    QTest::newRow("last data line without a line end is applied") << F
        << QByteArray(Header + "STYLENAME = A\r\nSTYLENAME = Last") << true
        << Expectations{{"Count", "2"}, {"2.Name", "Last"}};
    QTest::newRow("trailing comments and empty lines are skipped") << F
        << Lines({"STYLENAME = A", "LIN = 3|0|0|10|10", "# end", "", "   # indented", ""}) << true
        << Expectations{{"Count", "1"}, {"1.Elements", "1"}};
    QTest::newRow("CR alone ends a line") << F
        << QByteArray("KOVRINA STYLE FILE\rSTYLENAME = A\rCOMMENT = c\r") << true
        << Expectations{{"Count", "1"}, {"1.Comment", "c"}};
    // The header from Lines ends in CR LF, so the LF between the two placeholders is part of the
    // value and the text keeps its line break.
    QTest::newRow("lone LF inside a TEX value stays") << F
        << Lines({"STYLENAME = A", "TEX = 3|0|0|200|9|0|0|{TIT}\n{SUB}"}) << true
        << Expectations{{"1.E0.V7", "{TIT}\n{SUB}"}};
    // A line without "=" applies the line before it once more, so a second element shows it.
    QTest::newRow("a tab before # makes a data line, no comment") << F
        << Lines({"STYLENAME = A", "LIN = 3|0|0|1|1", "\t# note"}) << true << Expectations{{"1.Elements", "2"}};
    QTest::newRow("spaces before # make a comment") << F
        << Lines({"STYLENAME = A", "LIN = 3|0|0|1|1", "   # note"}) << true << Expectations{{"1.Elements", "1"}};
    // Four spaces are neither an empty line nor a comment but a data line without "=". It applies
    // STYLENAME = A again, which opens slot 2 with the same name and no elements.
    QTest::newRow("a line of spaces reapplies: two styles named A") << F
        << Lines({"STYLENAME = A", "    "}) << true
        << Expectations{{"Count", "2"}, {"1.Name", "A"}, {"2.Name", "A"}, {"2.Elements", "0"}};
    // The word itself is not looked at: "again" has no "=", so the LIN line is applied a second
    // time with its values, giving element 1 the same kind 1 and value 4.
    QTest::newRow("a line without = repeats an element line") << F
        << Lines({"STYLENAME = A", "LIN = 3|1|2|3|4", "again"}) << true
        << Expectations{{"1.Elements", "2"}, {"1.E1.Kind", "1"}, {"1.E1.V4", "4"}};
    // No key has been read yet, so there is nothing to repeat. The mark "before" in slot 0 also
    // shows that a successful load sets Count anew but does not clear the other fields of the
    // table.
    QTest::newRow("a line without = before any key does nothing") << F << Lines({"hello", "STYLENAME = A"}) << true
        << Expectations{{"Count", "1"}, {"0.Name", "before"}, {"0.Elements", "0"}};

    // --- keys and values ---
    QTest::newRow("LIN after TEX keeps the text line's values 5 to 8") << F
        << Lines({"STYLENAME = S", "TEX = 1|0|0|-1|0|0|0|abc|x", "LIN = 3|100|200|300|400"}) << true
        << Expectations{{"1.Elements", "2"}, {"1.E1.Kind", "1"}, {"1.E1.V0", "3"}, {"1.E1.V1", "100"},
                        {"1.E1.V4", "400"}, {"1.E1.V5", "0"}, {"1.E1.V6", "0"}, {"1.E1.V7", "abc"},
                        {"1.E1.V8", "x"}};
    // The key ends at the first "="; later ones belong to the value.
    QTest::newRow("COMMENT = a = b keeps the second =") << F << Lines({"STYLENAME = S", "COMMENT = a = b"}) << true
        << Expectations{{"1.Comment", "a = b"}};
    // Values are split at "|" whatever the key, and COMMENT takes the first part.
    QTest::newRow("COMMENT = a|b sets a") << F << Lines({"STYLENAME = S", "COMMENT = a|b"}) << true
        << Expectations{{"1.Comment", "a"}};
    QTest::newRow("lower-case key is ignored") << F << Lines({"STYLENAME = S", "lin = 1|0|0|10|10"}) << true
        << Expectations{{"1.Elements", "0"}};
    QTest::newRow("empty key and unknown key are ignored") << F
        << Lines({"STYLENAME = S", "= 1|2", "COLOR = red", "COMMENT = ok"}) << true
        << Expectations{{"Count", "1"}, {"1.Elements", "0"}, {"1.Comment", "ok"}};
    // "TEX = 1||x" follows a CIR line that left 0 in value 1. The empty part between the bars
    // counts as a given value and replaces that 0 with an empty text; only values past the end of
    // a line are carried over from the line before.
    QTest::newRow("kinds 1 to 4 and values trimmed") << F
        << Lines({"STYLENAME = S", " LIN  = 1 | 2 ", "BOX=3", "CIR = 1|0|0|100|0|360", "TEX = 1||x"}) << true
        << Expectations{{"1.Elements", "4"}, {"1.E0.Kind", "1"}, {"1.E0.V0", "1"}, {"1.E0.V1", "2"},
                        {"1.E1.Kind", "2"}, {"1.E2.Kind", "3"}, {"1.E3.Kind", "4"}, {"1.E3.V1", ""},
                        {"1.E3.V2", "x"}};
    // Trimming leaves the tab in place, so the key is "LIN" plus a tab and matches nothing. Slot 1
    // keeps the comment "before" that reader() put there, so opening a style does not clear its
    // comment.
    QTest::newRow("a key with a tab after it is an unknown key") << F
        << Lines({"STYLENAME = S", "LIN\t= 1|0|0|10|10", "COMMENT\t= c"}) << true
        << Expectations{{"1.Elements", "0"}, {"1.Comment", "before"}};
    // In the TEX line the spaces outside the tabs go and the tabs stay, so trimming stops at the
    // first character that is not a space.
    QTest::newRow("values keep their tabs") << F
        << Lines({"STYLENAME = S", "COMMENT = \tc\t", "TEX = 1|0|0|200|9|0|0| \t{TIT}\t "}) << true
        << Expectations{{"1.Comment", "\tc\t"}, {"1.E0.V7", "\t{TIT}\t"}};
    QTest::newRow("element counter starts again for each style") << F
        << Lines({"STYLENAME = A", "LIN = 1", "LIN = 1", "STYLENAME = B", "BOX = 2|5"}) << true
        << Expectations{{"1.Elements", "2"}, {"2.Elements", "1"}, {"2.E0.Kind", "2"}, {"2.E0.V1", "5"}};
    // Settings made before the first style are not defaults for later ones: style 1 still has its
    // own default font and no elements.
    QTest::newRow("FONTNAME before STYLENAME goes to slot 0 only") << F
        << Lines({"FONTNAME = Before", "LIN = 3|0|0|1|1", "STYLENAME = A"}) << true
        << Expectations{{"0.Font.Name", "Before"}, {"0.Elements", "1"}, {"1.Font.Name", "ＭＳ Ｐゴシック"},
                        {"1.Elements", "0"}};
    // The first character of the comment is the byte pair 83 7C, and 7C alone is "|". A split on
    // raw bytes would cut that character in half; the later, single 7C is the real separator and
    // drops what follows it.
    QTest::newRow("Shift-JIS names decode; a 0x7C trail byte is no |") << F
        << Lines({"STYLENAME = \x82\x6c\x82\x63\x83\x89\x83\x78\x83\x8b",
                  "COMMENT = \x83\x7c\x83\x62\x83\x76|\x95\x5c",
                  "FONTNAME = \x82\x6c\x82\x72 \x82\x6f\x96\xbe\x92\xa9"}) << true
        << Expectations{{"1.Name", "ＭＤラベル"}, {"1.Comment", "ポップ"}, {"1.Font.Name", "ＭＳ Ｐ明朝"}};
    // 0x83 announces a second byte, but the next one is CR. If the pair were taken blindly, the CR
    // would vanish and COMMENT would become part of the name.
    QTest::newRow("a broken lead byte before CR does not swallow the line end") << F
        << Lines({"STYLENAME = A\x83", "COMMENT = c"}) << true
        << Expectations{{"Count", "1"}, {"1.Comment", "c"}};
    QTest::newRow("the five single bytes are characters of a name") << F
        << Lines({"STYLENAME = \x80\xA0\xFD\xFE\xFF"}) << true << Expectations{{"1.Name", "\u0080\uF8F0\uF8F1\uF8F2\uF8F3"}};
    // The ideographic space is text, not a blank of the file.
    QTest::newRow("ideographic space is not trimmed") << F << Lines({"STYLENAME = \x81\x40" "A\x81\x40"}) << true
        << Expectations{{"1.Name", "　A　"}};

    // --- numbers ---
    QTest::newRow("FONTSIZE fraction and exponent") << F
        << Lines({"STYLENAME = A", "FONTSIZE = 9.75pt", "STYLENAME = B", "FONTSIZE = 1.2e1"}) << true
        << Expectations{{"1.Font.Size", "9.75"}, {"2.Font.Size", "12"}};
    // Blanks before a number are spaces and tabs, as they are wherever a text is read as a number.
    QTest::newRow("FONTSIZE, FONTBOLD: tabs before the number are leading blanks") << F
        << Lines({"STYLENAME = A", "FONTSIZE = \t 12", "FONTBOLD = \t-1", "FONTITALIC =\t-1"}) << true
        << Expectations{{"1.Font.Size", "12"}, {"1.Font.Bold", "off"}, {"1.Font.Italic", "off"}};
    // The stored size itself is rounded to four decimals, 10.123456 to 10.1235, not just its
    // display.
    QTest::newRow("FONTSIZE keeps four decimals") << F << Lines({"STYLENAME = A", "FONTSIZE = 10.123456"}) << true
        << Expectations{{"1.Font.Size", "10.1235"}};
    // The number ends at the first blank; no hexadecimal or octal prefixes.
    QTest::newRow("FONTSIZE: blank ends the number, 0x is no prefix") << F
        << Lines({"STYLENAME = A", "FONTSIZE = 1 2", "STYLENAME = B", "FONTSIZE = 0x10", "STYLENAME = C",
                  "FONTSIZE = &H10"}) << true
        << Expectations{{"1.Font.Size", "1"}, {"2.Font.Size", "0"}, {"3.Font.Size", "0"}};
    // Sizes of 0 and below are stored as read.
    QTest::newRow("FONTSIZE big, 0 and negative are stored as read") << F
        << Lines({"STYLENAME = A", "FONTSIZE = big", "STYLENAME = B", "FONTSIZE = -3"}) << true
        << Expectations{{"1.Font.Size", "0"}, {"2.Font.Size", "-3"}};
    // A 64-bit integer with four decimals reaches 922337203685477.5807. The limit stored here is
    // the whole number below that, on both sides of zero; SlotField prints enough digits to show a
    // fraction if there were one.
    QTest::newRow("FONTSIZE beyond the fixed-point range is clamped") << F
        << Lines({"STYLENAME = A", "FONTSIZE = 1e300", "STYLENAME = B", "FONTSIZE = -1e300"}) << true
        << Expectations{{"1.Font.Size", "922337203685477"}, {"2.Font.Size", "-922337203685477"}};
    // The switch is the reverse of what one might expect: -1 means off and any other whole number
    // means on, 0 included.
    QTest::newRow("FONTBOLD 0 and 1 on, -1 off") << F
        << Lines({"STYLENAME = A", "FONTBOLD = 0", "STYLENAME = B", "FONTBOLD = -1", "STYLENAME = C",
                  "FONTBOLD = 1"}) << true
        << Expectations{{"1.Font.Bold", "on"}, {"2.Font.Bold", "off"}, {"3.Font.Bold", "on"}};
    // Rounding comes first: -1.4 becomes -1 and is off, -1.5 becomes -2 and is on, -0.5 becomes 0
    // and is on, -0.6 becomes -1 and is off. Cutting off the fraction would change the second and
    // the last result.
    QTest::newRow("FONTBOLD rounds half to even before the -1 test") << F
        << Lines({"STYLENAME = A", "FONTBOLD = -1.4", "STYLENAME = B", "FONTBOLD = -1.5", "STYLENAME = C",
                  "FONTBOLD = -0.5", "STYLENAME = D", "FONTBOLD = -0.6"}) << true
        << Expectations{{"1.Font.Bold", "off"}, {"2.Font.Bold", "on"}, {"3.Font.Bold", "on"},
                        {"4.Font.Bold", "off"}};
    // The clamped limits are not -1, so both count as on. A text without a number comes out on as
    // well, as 0 does.
    QTest::newRow("FONTBOLD beyond 32 bits is clamped and turns on; yes turns on") << F
        << Lines({"STYLENAME = A", "FONTBOLD = 1e10", "STYLENAME = B", "FONTBOLD = -1e10", "STYLENAME = C",
                  "FONTBOLD = yes"}) << true
        << Expectations{{"1.Font.Bold", "on"}, {"2.Font.Bold", "on"}, {"3.Font.Bold", "on"}};
    // Style 1 has no FONTBOLD line, so its bold switch shows the default, off, and that FONTITALIC
    // leaves it alone.
    QTest::newRow("FONTITALIC follows the same rule") << F
        << Lines({"STYLENAME = A", "FONTITALIC = -1", "STYLENAME = B", "FONTITALIC = 0"}) << true
        << Expectations{{"1.Font.Italic", "off"}, {"2.Font.Italic", "on"}, {"1.Font.Bold", "off"}};

    // --- limits ---
    {
        QList<QByteArray> lines;
        for (int i = 1; i <= 99; ++i)
            lines << "STYLENAME = S" + QByteArray::number(i);
        // Gives style 99 exactly one element. If the LIN of S100 or the BOX of S101 were wrongly
        // added to the last slot, its count would be 2 or 3.
        lines << "LIN = 3|0|0|1|1";
        lines << "STYLENAME = S100" << "COMMENT = late" << "FONTNAME = late" << "LIN = 3|0|0|1|1"
              << "STYLENAME = S101" << "BOX = 3|0|0|1|1";
        // A 100th style has no slot: it and all that follows are passed over, style 99 intact.
        QTest::newRow("lines of styles beyond 99 are ignored") << F << Lines(lines) << true
            << Expectations{{"Count", "99"}, {"99.Name", "S99"}, {"99.Comment", ""},
                            {"99.Font.Name", "ＭＳ Ｐゴシック"}, {"99.Elements", "1"}, {"98.Name", "S98"}};
    }
    {
        QList<QByteArray> lines{"STYLENAME = Full"};
        // Each line carries its own number in value 1. The last one stored, element 255, must hold
        // 255; a 257th line written over it would leave 256.
        for (int i = 0; i < 257; ++i)
            lines << "LIN = 3|" + QByteArray::number(i) + "|0|1|1";
        lines << "COMMENT = after";
        QTest::newRow("a 257th element line is ignored, later keys still apply") << F << Lines(lines) << true
            << Expectations{{"1.Elements", "256"}, {"1.E255.V1", "255"}, {"1.Comment", "after"}, {"Count", "1"}};
    }
    // Values 9 and 10 are never stored: a 12th value and beyond are dropped.
    QTest::newRow("more than 11 values: values 0 to 8 stored, 9 and 10 empty") << F
        << Lines({"STYLENAME = A", "TEX = 0|1|2|3|4|5|6|7|8|9|10|11|12"}) << true
        << Expectations{{"1.E0.V0", "0"}, {"1.E0.V8", "8"}, {"1.E0.V9", ""}, {"1.E0.V10", ""}};
}

void TestStyleLibrary::reader()
{
    QFETCH(Target, target);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, result);
    QFETCH(Expectations, expect);

    // A table of its own, too large for the stack; marks in it, so that a false result can
    // be seen to leave it alone.
    const auto table = std::make_unique<StyleTable>();
    // The marks stand in fields that some rows leave unset, so those rows can probe for "before"
    // after a successful load.
    table->Slots[0].Name = QStringLiteral("before");
    table->Slots[1].Comment = QStringLiteral("before");
    // No row expects a Count of 5, so every successful load changes the fingerprint, even one that
    // finds no style and sets 0.
    table->Count = 5;
    // Has to be taken after the marks are set and before the loader runs, or the comparisons below
    // would mean nothing.
    const QByteArray before = TableFingerprint(*table);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // This is just a name so far. For Target::Missing nothing is created there, and the loader
    // gets a path that does not exist in a folder that does.
    QString path = dir.filePath(QStringLiteral("Kovrina.sty"));
    if (target == Target::File) {
        // The QFile lives in this block so that it is flushed and closed at the closing brace,
        // before LoadStyleLibrary opens the same path.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    } else if (target == Target::Folder) {
        path = dir.path();
    }

    QCOMPARE(LoadStyleLibrary(path, *table), result);
    if (!result)
        QCOMPARE(TableFingerprint(*table), before);
    else
        QVERIFY(TableFingerprint(*table) != before);
    // A failed QCOMPARE returns from the function, so the first wrong probe ends the row and later
    // ones are not reported.
    for (const Expect& e : expect)
        QCOMPARE(Probe(*table, e.What), e.Value);
}

// Checks the content of the library in the source tree rather than the loader: each style is
// complete, its values can be drawn from, and its placeholders are known ones.
void TestStyleLibrary::shippedLibrary()
{
    const QString path = QStringLiteral(KV_SOURCE_DIR "/data/Kovrina.sty");
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The loader's return value is not enough here, since a file with a broken lead byte still
    // loads with true. The bytes are therefore decoded separately and the flag is checked.
    bool decodes = false;
    DecodeCp932(bytes, &decodes);
    QVERIFY2(decodes, "the style library must be code page 932");
    QVERIFY2(!bytes.contains("\xef\xbb\xbf"), "no UTF-8 byte order mark");

    const auto table = std::make_unique<StyleTable>();
    QVERIFY(LoadStyleLibrary(path, *table));
    const StyleTable& t = *table;
    QVERIFY(t.Count >= 5);
    QCOMPARE(t.Slots[1].Name, QStringLiteral("MDラベル一式（面・背・カード）"));
    QVERIFY2(t.Slots[0].Name.isEmpty() && t.Slots[0].ElementCount() == 0, "nothing before the first style");

    const QStringList placeholders{"{TIT}", "{SUB}", "{TIM}", "{SRC}", "{ART}", "{LB1}", "{LB2}", "{LB3}"};
    // {lt} and {gt} are allowed in a text, but unlike the placeholders above they need not occur
    // in any style.
    const QStringList known = placeholders + QStringList{"{lt}", "{gt}"};
    // Gathers names over all styles. One style may leave out a placeholder as long as another uses
    // it, so this is checked after the loop.
    QSet<QString> used;
    // Matches a pair of braces with no brace inside. A stray "{TIT" does not match at all, which
    // is why the braces are also counted below.
    static const QRegularExpression braces(QStringLiteral("\\{[^{}]*\\}"));
    // Styles begin at slot 1 and Count is the number of the last one, so the upper bound is
    // inclusive.
    for (int s = 1; s <= t.Count; ++s) {
        const LabelStyle& style = t.Slots[static_cast<std::size_t>(s)];
        const QString where = QStringLiteral("style %1 (%2)").arg(s).arg(style.Name);
        QVERIFY2(!style.Name.isEmpty() && !style.Comment.isEmpty(), qPrintable(where));
        QVERIFY2(style.Font.Name == u"ＭＳ Ｐゴシック" || style.Font.Name == u"ＭＳ Ｐ明朝", qPrintable(where));
        QVERIFY2(style.Font.Size > 0 && style.Font.Size <= 20, qPrintable(where));
        const int n = style.ElementCount();
        QVERIFY2(n > 0, qPrintable(where));
        for (int i = 0; i < n; ++i) {
            const StyleElement& e = style.Elements[static_cast<std::size_t>(i)];
            const QString at = QStringLiteral("%1, element %2").arg(where).arg(i);
            // The values the renderer reads as numbers for this kind.
            const int numbers = e.Kind == Kind_TEX ? 7 : e.Kind == Kind_CIR ? 6 : 5;
            // For a TEX element this covers values 0 to 6. Value 7 is the text and value 8 the
            // box, which are checked further down.
            for (int v = 0; v < numbers; ++v) {
                const auto number = StrictNumber(e.Values[static_cast<std::size_t>(v)]);
                // Must come before the test for a whole number, which reads the optional and needs
                // it to hold a value.
                QVERIFY2(number.has_value(), qPrintable(at + QStringLiteral(", value %1").arg(v)));
                // Masks, angles, pitch, size and switches are whole numbers; so are our coordinates.
                QVERIFY2(*number == std::floor(*number), qPrintable(at + QStringLiteral(", value %1").arg(v)));
            }
            // toInt gives 0 for a text it cannot read as an integer, and 0 fails the range check
            // as well.
            const int mask = e.Values[0].toInt();
            QVERIFY2(mask >= 1 && mask <= 3, qPrintable(at));
            if (e.Kind == Kind_TEX) {
                // Every text has the box of its area, which it shrinks to fit.
                const std::optional<TextBox> box = ReadTextBox(e.Values[8]);
                QVERIFY2(box.has_value(), qPrintable(at + ", box"));
                // The title, and the texts of a 3 mm spine strip (boxes lower than 150 twips),
                // which has no room for the body font, have sizes of their own; every other text
                // takes the style's font, so that the font chosen in the style chooser shows.
                const bool own = e.Values[7].contains(u"{TIT}"_qs) || (box && box->Height > 0 && box->Height < 150);
                // Value 4 is the text's own font size, and 0 stands for the style's font. A box
                // 140 twips high needs a size above 0; one 150 high, unless it holds the title,
                // must have 0.
                QVERIFY2(own ? e.Values[4].toInt() > 0 : e.Values[4].toInt() == 0, qPrintable(at + ", font size"));
                // Compared as text, so another spelling of the same number, such as "01", is
                // refused here and for italic.
                QVERIFY2(QStringList({"-1", "0", "1"}).contains(e.Values[5]), qPrintable(at + ", bold"));
                QVERIFY2(QStringList({"-1", "0", "1"}).contains(e.Values[6]), qPrintable(at + ", italic"));
                QRegularExpressionMatchIterator it = braces.globalMatch(e.Values[7]);
                while (it.hasNext()) {
                    const QString name = it.next().captured(0);
                    QVERIFY2(known.contains(name), qPrintable(at + ", unknown placeholder " + name));
                    used.insert(name);
                }
                // Compares counts, not order; it catches the unpaired brace that the pattern
                // passes over.
                QVERIFY2(e.Values[7].count(u'{') == e.Values[7].count(u'}'), qPrintable(at + ", braces"));
            }
        }
    }
    for (const QString& p : placeholders)
        QVERIFY2(used.contains(p), qPrintable(p + " is used by no style"));
}

// The test needs no window system, so it runs with a QCoreApplication. The moc file is included
// below because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestStyleLibrary)
#include "test_stylelibrary.moc"
