// The import of version-4 label files, each file built here byte by byte.
#include "app/FileCommands.h"
#include "core/Document.h"
#include "files/Version4Import.h"
#include "styles/StyleLibrary.h"
#include "tests/support/AppFixture.h"
#include "tests/support/LabelBytes.h"

#include <QDir>
#include <QtEndian>
#include <QtTest>
#include <memory>

namespace {

// Each test builds its own fixture as a local, so no test sees the label or the messages of
// another. It has to be declared before the first use of CurrentLabel() or FillSlot0(), which work
// on the application state behind it. The paths come from the fixture too: a file written with
// WriteFile(name) is found again under PathOf(name).
struct LabelFixture {
    AppFixture app;
};

// Encodes text the way the label files store it. A Japanese character takes two bytes here, so the
// field sizes given to Text() count bytes, not characters.
QByteArray Sjis(const QString& text)
{
    return QStringEncoder("windows-31j").encode(text);
}

// A style of 20 text elements, a name, a comment and extras that the import must not touch.
void FillSlot0()
{
    // The origin and the font keep their defaults. Only elements 0 to 19 get a kind, so
    // ElementCount() is 20 until an import ends the list earlier.
    LabelStyle s;
    s.Name = QStringLiteral("Before");
    s.Comment = QStringLiteral("kept");
    s.Extra1 = 11;
    s.Extra2 = -12;
    for (int i = 0; i < 20; ++i) {
        s.Elements[i].Kind = Kind_TEX;
        // The same marker in each stored value shows afterwards which ones an import wrote:
        // whatever still reads "old" was left alone.
        for (int v = 0; v < StoredValueCount; ++v)
            s.Elements[i].Values[v] = QStringLiteral("old");
    }
    CurrentLabel().SetStyle(s);
}

// Gathers the stored values into one list so that a single QCOMPARE checks them all. The expected
// lists have nine entries, so a change of StoredValueCount makes these comparisons fail.
QStringList ValuesOf(const StyleElement& e)
{
    QStringList values;
    for (int v = 0; v < StoredValueCount; ++v)
        values << e.Values[v];
    return values;
}

}  // namespace

// Qt Test runs every private slot as a test, except that a slot named x_data only supplies the
// rows for x, which then runs once per row. The bodies share one pattern: build the fixture,
// prepare slot 0, write a file made with Version4File, import it, then compare the current label
// and the messages the fixture's platform collected. What slot 0 held before matters as much as
// the file, because the import overwrites only part of it.
class TestVersion4 : public QObject {
    Q_OBJECT
private slots:
    // In each row, values is the whole content of element 0 after the import. Its first entry is
    // "1" for every kind, and the numbers of the record follow from index 1. LIN and BOX use four
    // of the five numbers and drop the text, so the 55 and "junk" of the first row appear nowhere.
    void element_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("headerSize");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("values");

        // Slot 0 held text elements whose values were all "old": the values a kind does not
        // take keep them.
        QTest::newRow("LIN takes four numbers, mask 1")
            << QByteArray("LIN") << QList<int>{100, 200, 3000, 200, 55} << QByteArray("junk") << 9 << 1
            << QStringList{"1", "100", "200", "3000", "200", "old", "old", "old", "old"};
        QTest::newRow("BOX as LIN") << QByteArray("BOX") << QList<int>{0, -10, 500, 600, 7} << QByteArray() << 9 << 2
                                    << QStringList{"1", "0", "-10", "500", "600", "old", "old", "old", "old"};
        QTest::newRow("CIR takes five numbers") << QByteArray("CIR") << QList<int>{500, 500, 300, -90, 90} << QByteArray("x")
                                                << 9 << 3 << QStringList{"1", "500", "500", "300", "-90", "90", "old", "old", "old"};
        // The pitch is put in between the position and the size, so the record's numbers do not
        // keep their places: 100 and 200 go to values 1 and 2, 12 * 20 = 240 to value 3, the size
        // 12 itself to value 4, then -1, 0 and the text. Value 8 is not written.
        QTest::newRow("TEX pitch is 20 times its size")
            << QByteArray("TEX") << QList<int>{100, 200, 12, -1, 0} << QByteArray("Hello") << 9 << 4
            << QStringList{"1", "100", "200", "240", "12", "-1", "0", "Hello", "old"};
        // The header size stands in for the pitch only: 9 * 20 = 180, while the size is still
        // stored as 0.
        QTest::newRow("TEX of size 0 takes the header's size for the pitch")
            << QByteArray("TEX") << QList<int>{0, 0, 0, 0, 1} << QByteArray("a") << 9 << 4
            << QStringList{"1", "0", "0", "180", "0", "0", "1", "a", "old"};
        // The header size is 10 in this row, so the pitch is 10 * 20 = 200. The negative size is
        // stored unchanged.
        QTest::newRow("TEX of a negative size takes the header's too")
            << QByteArray("TEX") << QList<int>{0, 0, -3, 0, 0} << QByteArray("a") << 10 << 4
            << QStringList{"1", "0", "0", "200", "-3", "0", "0", "a", "old"};
        // Formed in 32 bits: the pitch of a size above 1638 points is its true 20-fold.
        QTest::newRow("TEX pitch beyond 16 bits")
            << QByteArray("TEX") << QList<int>{0, 0, 2000, 0, 0} << QByteArray() << 9 << 4
            << QStringList{"1", "0", "0", "40000", "2000", "0", "0", "", "old"};
        // The largest positive 16-bit size, 32767 * 20 = 655340, shows that the fallback from the
        // header is widened as well.
        QTest::newRow("TEX header size 32767") << QByteArray("TEX") << QList<int>{0, 0, 0, 0, 0} << QByteArray() << 32767 << 4
                                               << QStringList{"1", "0", "0", "655340", "0", "0", "0", "", "old"};
        QTest::newRow("square brackets become braces")
            << QByteArray("TEX") << QList<int>{0, 0, 12, 0, 0} << QByteArray("[TIT] [ART]") << 9 << 4
            << QStringList{"1", "0", "0", "240", "12", "0", "0", "{TIT} {ART}", "old"};
        // Brackets are replaced one by one, paired or not, so a lone ] becomes a lone }. Only the
        // end of the text is trimmed.
        QTest::newRow("every bracket, trailing spaces go, leading stay")
            << QByteArray("TEX") << QList<int>{0, 0, 12, 0, 0} << QByteArray("  a]b[c  ") << 9 << 4
            << QStringList{"1", "0", "0", "240", "12", "0", "0", "  a}b{c", "old"};
        // Double-byte characters must come through whole while the brackets beside them change.
        QTest::newRow("Japanese text") << QByteArray("TEX") << QList<int>{0, 0, 12, 0, 0} << Sjis(QStringLiteral("曲目：[LB1]"))
                                       << 9 << 4 << QStringList{"1", "0", "0", "240", "12", "0", "0", QStringLiteral("曲目：{LB1}"), "old"};
    }
    // Writes one record over the 20 old elements. The count must drop to 1, so the import also
    // ends the list behind the record it took.
    void element()
    {
        QFETCH(QByteArray, code);
        QFETCH(QList<int>, numbers);
        QFETCH(QByteArray, text);
        QFETCH(int, headerSize);
        QFETCH(int, kind);
        QFETCH(QStringList, values);
        LabelFixture f;
        FillSlot0();
        f.app.WriteFile("e.KVS", Version4File().Header(0, 0, "F", headerSize).Record(code, numbers, text).End().Bytes);
        QVERIFY(ImportVersion4File(f.app.PathOf("e.KVS")));
        const LabelStyle& s = CurrentLabel().Style();
        QCOMPARE(s.ElementCount(), 1);
        QCOMPARE(int(s.Elements[0].Kind), kind);
        QCOMPARE(ValuesOf(s.Elements[0]), values);
        // The font takes the header's size as it is, without the factor of 20 that the pitch gets.
        QCOMPARE(s.Font.Size, double(headerSize));
    }

    void recordAndHeader()
    {
        LabelFixture f;
        FillSlot0();
        // A path is set beforehand so that the check at the end can tell "left alone" from
        // "empty".
        CurrentLabel().SetPath(QStringLiteral("kept.KVT"));
        const QByteArray contents = Sjis(QStringLiteral("1. 海\r\n2. 空"));
        Version4File file;
        // The fields lie back to back behind the 12 signature bytes, each offset being the one
        // before plus its size: 12 + 128 = 140, 140 + 128 = 268, up to 2412 + 1024 = 3436. The
        // last one is filled to its final byte with no terminator, so the reader has to stop at
        // the field's size and not run on into the header.
        file.Text(12, 128, Sjis(QStringLiteral("  夏の歌")))
            .Text(140, 128, "Sub")
            .Text(268, 16, "60:00")
            .Text(284, 16, "MD")
            .Text(300, 64, Sjis(QStringLiteral("山田")))
            .Text(364, 1024, contents)
            .Text(1388, 1024, "")
            .Text(2412, 1024, QByteArray(1024, 'z'))
            .Header(-150, 2000, Sjis(QStringLiteral("  ＭＳ 明朝 ")), 9, 1, -1)
            .End();
        f.app.WriteFile("r.kvs", file.Bytes);
        QVERIFY(ImportVersion4File(f.app.PathOf("r.kvs")));
        QVERIFY(f.app.Platform.Messages.isEmpty());
        // In the order of the field numbers, since the loop below uses its index for both. The
        // title keeps its leading spaces, while the font name further down loses them on both
        // sides.
        const QStringList expected{QStringLiteral("  夏の歌"), "Sub", "60:00", "MD", QStringLiteral("山田"),
                                   QStringLiteral("1. 海\r\n2. 空"), "", QString(1024, u'z')};
        for (int i = 0; i < LabelFieldCount; ++i)
            QCOMPARE(CurrentLabel().Text(i), expected[i]);
        const LabelStyle& s = CurrentLabel().Style();
        QCOMPARE(s.OriginX, -150);
        QCOMPARE(s.OriginY, 2000);
        QCOMPARE(s.Font.Name, QStringLiteral("ＭＳ 明朝"));
        QCOMPARE(s.Font.Size, 9.0);
        // Both 1 and -1 count as set, so the flag must be tested against zero and not compared
        // with one certain value.
        QVERIFY(s.Font.Bold);     // 1
        QVERIFY(s.Font.Italic);   // -1
        QCOMPARE(s.ElementCount(), 0);
        QCOMPARE(s.Name, QStringLiteral("Before"));
        QCOMPARE(s.Comment, QStringLiteral("kept"));
        QCOMPARE(s.Extra1, 11);
        QCOMPARE(s.Extra2, -12);
        // Path and the caption belong to the Open command; the text writes marked it unsaved.
        QCOMPARE(CurrentLabel().Path(), QStringLiteral("kept.KVT"));
        QCOMPARE(CurrentLabel().Caption(), QStringLiteral("新規"));
        QVERIFY(CurrentLabel().IsModified());
    }

    void flagsOfZeroAreNotSet()
    {
        LabelFixture f;
        // Both flags are switched on first. Had they been off already, an import that never wrote
        // them would pass as well.
        LabelStyle bold = CurrentLabel().Style();
        bold.Font.Bold = true;
        bold.Font.Italic = true;
        CurrentLabel().SetStyle(bold);
        f.app.WriteFile("z.KVS", Version4File().Header(0, 0, "F", 9, 0, 0).End().Bytes);
        QVERIFY(ImportVersion4File(f.app.PathOf("z.KVS")));
        QVERIFY(!CurrentLabel().Style().Font.Bold);
        QVERIFY(!CurrentLabel().Style().Font.Italic);
    }

    void elementList_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<int>>("kinds");   // the imported list

        const QList<int> n{1, 2, 3, 4, 5};
        // The common start of the rows. Record() and End() extend the object they are called on,
        // so each row works on its own copy, Version4File(header).
        const Version4File header = Version4File().Header(0, 0, "F", 9);
        QTest::newRow("three records, then the end mark over 20 elements")
            << Version4File(header).Record("LIN", n).Record("BOX", n).Record("TEX", n, "t").End().Bytes << QList<int>{1, 2, 4};
        QTest::newRow("a LIN record's fifth number and text are skipped")
            << Version4File(header).Record("LIN", n, "[TIT] text of a line").Record("CIR", n).End().Bytes << QList<int>{1, 3};
        // The LIN record behind the mark must not be taken, although it is complete. The code is
        // the only part of the record that decides this.
        QTest::newRow("any byte below 0x20 ends the list")
            << Version4File(header).Record("BOX", n).Record("\x1F" "IN", n).Record("LIN", n).Bytes << QList<int>{2};
        // A record of an unknown kind is passed over; the records behind it are still taken.
        QTest::newRow("an unknown kind is passed over")
            << Version4File(header).Record("LIN", n).Record("XYZ", n).Record("lin", n).Record("BOX", n).End().Bytes
            << QList<int>{1, 2};
        QTest::newRow("the file ends without an end mark")
            << Version4File(header).Record("LIN", n).Record("BOX", n).Bytes << QList<int>{1, 2};
        QTest::newRow("the end mark right after the header") << Version4File(header).End().Bytes << QList<int>{};
        QTest::newRow("the file ends right after the header") << header.Bytes << QList<int>{};
        // Only one 32-bit number follows the label fields. The import still succeeds and leaves an
        // empty list.
        QTest::newRow("the file ends before the header ends") << Version4File().Bytes + Int32Bytes(5) << QList<int>{};
    }
    void elementList()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<int>, kinds);
        LabelFixture f;
        FillSlot0();
        f.app.WriteFile("l.KVS", file);
        QVERIFY(ImportVersion4File(f.app.PathOf("l.KVS")));
        QVERIFY(f.app.Platform.Messages.isEmpty());
        const LabelStyle& s = CurrentLabel().Style();
        // ElementCount() stops at the first Kind 0. With kinds {1, 2}, element 2 gets Kind 0 and
        // the count is 2, although element 3 is still one of the old text elements, as the last
        // check shows.
        QCOMPARE(s.ElementCount(), int(kinds.size()));
        for (int i = 0; i < kinds.size(); ++i)
            QCOMPARE(int(s.Elements[i].Kind), kinds[i]);
        // The element behind the list gets Kind 0 and nothing else: its values stay.
        QCOMPARE(int(s.Elements[kinds.size()].Kind), 0);
        QCOMPARE(ValuesOf(s.Elements[kinds.size()]), QStringList(StoredValueCount, QStringLiteral("old")));
        QCOMPARE(int(s.Elements[kinds.size() + 1].Kind), int(Kind_TEX));
    }

    // A record cut by the end of the file is taken as far as it goes: numbers behind the end
    // are 0. Nothing is read past the end.
    void recordCutShortGivesZeros()
    {
        LabelFixture f;
        QByteArray file = Version4File().Header(0, 0, "F", 9).Record("CIR", {7, 8, 9, 10, 11}).Bytes;
        // Leaves 7 bytes of the record: 3 for the code and 2 each for the numbers 7 and 8. The
        // other three numbers read as 0. Slot 0 was not filled here, so the values a circle does
        // not take are empty rather than "old".
        file.chop(Version4ElementSize - 7);
        f.app.WriteFile("c.KVS", file);
        QVERIFY(ImportVersion4File(f.app.PathOf("c.KVS")));
        QCOMPARE(ValuesOf(CurrentLabel().Style().Elements[0]), (QStringList{"1", "7", "8", "0", "0", "0", "", "", ""}));
    }

    // Only 256 elements are taken; the records behind them are not read and nobody is told.
    void atMost256Elements()
    {
        LabelFixture f;
        Version4File file = Version4File().Header(0, 0, "F", 9);
        // Each record carries its own index as its first number, so the last check proves that the
        // first 256 were kept, in order: element 255 holds "255".
        for (int i = 0; i < 300; ++i)
            file.Record("LIN", {i, 0, 0, 0, 0});
        f.app.WriteFile("m.KVS", file.End().Bytes);
        QVERIFY(ImportVersion4File(f.app.PathOf("m.KVS")));
        QVERIFY(f.app.Platform.Messages.isEmpty());
        const LabelStyle& s = CurrentLabel().Style();
        QCOMPARE(s.ElementCount(), 256);
        QCOMPARE(s.Elements[255].Values[1], QStringLiteral("255"));
    }

    void shortFileReadsWhatIsThere()
    {
        LabelFixture f;
        FillSlot0();
        QByteArray file = Version4File().Text(12, 128, "Title").Text(140, 128, "Subtitle").Bytes;
        // Cuts at 143 bytes, so three of the subtitle's bytes remain and "Sub" is taken.
        // Everything behind the end reads as empty text or zero and still replaces what the label
        // held, the 20 elements included.
        file.truncate(140 + 3);   // ends inside the subtitle
        f.app.WriteFile("s.KVS", file);
        QVERIFY(ImportVersion4File(f.app.PathOf("s.KVS")));
        QCOMPARE(CurrentLabel().Text(Field_Title), QStringLiteral("Title"));
        QCOMPARE(CurrentLabel().Text(Field_SubTitle), QStringLiteral("Sub"));
        QCOMPARE(CurrentLabel().Text(Field_Time), QString());
        QCOMPARE(CurrentLabel().Text(Field_Contents3), QString());
        const LabelStyle& s = CurrentLabel().Style();
        QCOMPARE(s.OriginX, 0);
        QCOMPARE(s.Font.Name, QString());
        QCOMPARE(s.Font.Size, 0.0);
        QCOMPARE(s.ElementCount(), 0);
    }

    // Each signature is exactly 12 bytes, the size of the field. Those with a zero byte need the
    // explicit length, because QByteArray would otherwise end the string at that byte.
    void signature_data()
    {
        QTest::addColumn<QByteArray>("signature");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("padded with a space") << QByteArray("KOVRINAV400 ") << true;
        QTest::newRow("a space in front") << QByteArray(" KOVRINAV400") << true;
        QTest::newRow("version 5") << QByteArray("KOVRINAV500\0", 12) << false;
        // Only spaces are removed from the field; a zero byte after the signature stays in it.
        QTest::newRow("a zero byte after it") << QByteArray("KOVRINAV400\0", 12) << false;
        QTest::newRow("a zero byte in front") << QByteArray("\0KOVRINAV400", 12) << false;
        QTest::newRow("lower case") << QByteArray("kovrinav400 ") << false;
        QTest::newRow("empty file") << QByteArray() << false;
    }
    void signature()
    {
        QFETCH(QByteArray, signature);
        QFETCH(bool, accepted);
        LabelFixture f;
        FillSlot0();
        // FillSlot0() runs first, then the flag is cleared, so the last check of a refused file
        // shows that the import wrote nothing to the label.
        CurrentLabel().SetModified(false);
        QByteArray file;
        if (!signature.isEmpty()) {
            file = Version4File().Text(12, 128, "New title").Header(1, 2, "F", 9).Record("LIN", {1, 2, 3, 4, 5}).End().Bytes;
            // Replaces 12 bytes by 12, so the offsets of all fields stay valid and only the
            // signature differs from a good file. The empty row skips this and writes a file of no
            // bytes.
            file.replace(0, 12, signature);
        }
        f.app.WriteFile("g.KVS", file);
        QCOMPARE(ImportVersion4File(f.app.PathOf("g.KVS")), accepted);
        if (accepted) {
            QVERIFY(f.app.Platform.Messages.isEmpty());
            QCOMPARE(CurrentLabel().Text(Field_Title), QStringLiteral("New title"));
            QCOMPARE(CurrentLabel().Style().ElementCount(), 1);
            return;
        }
        QCOMPARE(f.app.Platform.Messages.size(), 1);
        const MessageCall& m = f.app.Platform.Messages[0];
        QCOMPARE(m.Text, QStringLiteral("Kovrinaのファイルではありません．"));
        QCOMPARE(m.Buttons, MsgButtons::Ok);
        QCOMPARE(m.Title, QStringLiteral("Kovrina"));
        // A refused file must change nothing: the title is still empty and the 20 old elements are
        // still there.
        QCOMPARE(CurrentLabel().Text(Field_Title), QString());
        QCOMPARE(CurrentLabel().Style().ElementCount(), 20);
        QVERIFY(!CurrentLabel().IsModified());
    }

    // Start-up puts library style 1 into slot 0; the import sets only what the records give,
    // so the saved file carries the library's other values.
    void importedIntoAFreshStartAndSaved_data()
    {
        // A saved element is ten strings: its kind and nine values. In the first row the line gets
        // kind 1 and five values from the record, while "-1", "0", "{TIT}" and "w" remain from the
        // library's text element.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<QByteArray>>("elements");   // the element strings of the saved file
        const Version4File header = Version4File().Header(-5, 6, "F", 9, 1, 0);
        QTest::newRow("two records keep the library's other values")
            << Version4File(header).Record("LIN", {100, 200, 300, 400, 5}, "x").Record("TEX", {1, 2, 12, 0, 0}, "[ART]").End().Bytes
            << QList<QByteArray>{"1", "1", "100", "200", "300", "400", "-1", "0", "{TIT}", "w",
                                 "4", "1", "1", "2", "240", "12", "0", "0", "{ART}", "w"};
        // Element 0 is always written, and the save goes on while the next has a kind: the
        // library's circle behind it is written too, and a reader stops at the Kind 0 before it.
        QTest::newRow("no record: element 0 gets Kind 0 and keeps its values")
            << Version4File(header).End().Bytes
            << QList<QByteArray>{"0", "3", "10", "20", "240", "12", "-1", "0", "{TIT}", "w",
                                 "3", "2", "5", "6", "7", "8", "9", "0", "{TIT}", "w"};
    }
    void importedIntoAFreshStartAndSaved()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<QByteArray>, elements);
        LabelFixture f;
        // The CIR line gives six values. The expected strings show that the other three, "0",
        // "{TIT}" and "w", are carried over from the TEX line above it.
        f.app.WriteFile("Kovrina.sty", "KOVRINA STYLE FILE\r\nSTYLENAME = One\r\nFONTNAME = Lib\r\n"
                                       "TEX = 3|10|20|240|12|-1|0|{TIT}|w\r\nCIR = 2|5|6|7|8|9\r\n");
        QVERIFY(LoadStyleLibrary(f.app.PathOf("Kovrina.sty"), App().Styles));
        // The order matters: the library must be loaded before NewDocument() can copy its first
        // style into slot 0, and the import must come after that to write over it.
        NewDocument();
        f.app.WriteFile("old.KVS", file);
        QVERIFY(ImportVersion4File(f.app.PathOf("old.KVS")));
        CurrentLabel().SetPath(f.app.PathOf("new.KVT"));
        QVERIFY(SaveLabelFile(true));
        QByteArray expected;
        // Origin, font name, size and flags come from the imported header, so "F" stands where the
        // library had "Lib". Each string ends with a zero byte in the saved file.
        for (const QByteArray& s : QList<QByteArray>{"-5", "6", "F", "9", "True", "False", "0", "0"} + elements)
            expected += s + '\0';
        const QByteArray saved = f.app.ReadFile("new.KVT");
        // Only the tail is compared, so the label texts in front of the style are not checked
        // here. It also proves that nothing follows the last element. On failure the saved bytes
        // are shown in hex, with ten more in front for context.
        QVERIFY2(saved.endsWith(expected), saved.right(expected.size() + 10).toHex(' ').constData());
    }

    void unreadableFileIsReported()
    {
        LabelFixture f;
        FillSlot0();
        // A folder under the file's name is a path that exists but cannot be read as a file. The
        // message must then hold the general text, the path and the reason, each on its own line.
        QDir(f.app.Platform.Folder).mkdir("folder.KVS");
        QVERIFY(!ImportVersion4File(f.app.PathOf("folder.KVS")));
        QCOMPARE(f.app.Platform.Messages.size(), 1);
        QCOMPARE(f.app.Platform.Messages[0].Text, QStringLiteral("ファイルを読み込めませんでした．\r\n") + f.app.PathOf("folder.KVS") +
                                                      QStringLiteral("\r\nファイルではなくフォルダです．"));
        QCOMPARE(CurrentLabel().Style().ElementCount(), 20);
    }

    void stylePartAlone()
    {
        LabelFixture f;
        FillSlot0();
        f.app.WriteFile("p.KVS", Version4File().Header(3, 4, "G", 11).Record("BOX", {1, 1, 2, 2, 0}).End().Bytes);
        // The style is read into a copy, separate from the current label.
        const auto style = std::make_unique<LabelStyle>(CurrentLabel().Style());
        QVERIFY(ReadVersion4StylePart(f.app.PathOf("p.KVS"), *style));
        QCOMPARE(style->OriginX, 3);
        QCOMPARE(style->Font.Name, QStringLiteral("G"));
        QCOMPARE(style->ElementCount(), 1);
        QCOMPARE(CurrentLabel().Text(Field_Time), QStringLiteral("74:59"));   // the record is not read
        // A failed read leaves the style as it was, so the origin is still the 3 from the read
        // before.
        QVERIFY(!ReadVersion4StylePart(f.app.PathOf("missing.KVS"), *style));
        QCOMPARE(style->OriginX, 3);
    }
};

// Supplies main() and runs the slots of the class. TestVersion4 has Q_OBJECT but is defined in a
// .cpp file, so the moc output has to be included here, behind the class definition.
QTEST_MAIN(TestVersion4)
#include "test_version4.moc"
