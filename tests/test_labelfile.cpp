// The version-5 label file byte for byte: the round trip through save and load, the string
// reader's positions, the number rules of the style part and a file that cannot be read.
#include "app/FileCommands.h"
#include "core/Document.h"
#include "files/LabelFile.h"
#include "files/LabelRead.h"
#include "tests/support/AppFixture.h"
#include "tests/support/LabelBytes.h"

#include <QDir>
#include <QtTest>
#include <functional>
#include <memory>

using StyleSetup = std::function<void(LabelStyle&)>;
// Test data columns travel through Qt's metatype system, so the function type is made known to it
// here. The macro specialises a Qt template and therefore has to stand at global scope, outside
// the unnamed namespace below.
Q_DECLARE_METATYPE(StyleSetup)

namespace {

// The program with window-less fields: their change handling marks the document unsaved.
struct LabelFixture {
    AppFixture app;
};

QByteArray Zeros(int n) { return QByteArray(n, '\0'); }

// The smallest text part: 11 characters of signature and their zero byte, then one zero byte for
// each of the 8 empty texts, 20 bytes in all. The round trip's offsets into the style part build
// on this length.
const QByteArray EmptyTextPart = Stored({"KOVRINAV500", "", "", "", "", "", "", "", ""});

// Something else in every field and a style of 20 text elements, to be overwritten by a load.
void FillWithOtherLabel()
{
    // The values set here are unlike the ones the tests load, so a load that skipped one would
    // leave it to be seen. Setting them also marks the label modified; tests that check the flag
    // clear it afterwards.
    for (int i = 0; i < LabelFieldCount; ++i)
        CurrentLabel().SetText(i, QStringLiteral("before %1").arg(i));
    LabelStyle style;
    style.Name = QStringLiteral("Before");
    style.Comment = QStringLiteral("kept");
    style.OriginX = 777;
    style.Font.Name = QStringLiteral("Old");
    style.Font.SetSize(33);
    style.Font.Italic = true;
    style.Extra1 = 5;
    for (int i = 0; i < 20; ++i)
        SetElement(style, i, Kind_TEX, {"3", "1", "2", "3", "4", "5", "6", "old", "8"});
    CurrentLabel().SetStyle(style);
}

}  // namespace

// A label file is a row of zero-terminated strings: signature, texts, two origins, font name,
// size, bold, italic, two extras, then the elements, each a kind and nine values. The readers take
// positions counted from 1, while offsets into a QByteArray count from 0. The tests enter at three
// levels: ReadTerminatedString for one string, ReadStylePart and WriteStylePart for the second
// half, and SaveLabelFile and LoadLabelFile for the whole file by way of the shared
// CurrentLabel(), for which each test builds a fixture first.
class TestLabelFile : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<StyleSetup>("setup");
        QTest::addColumn<QByteArray>("expected");   // bytes of the file ...
        QTest::addColumn<int>("at");                 // ... at this offset; -1: the file ends with them

        const QStringList empty(LabelFieldCount, QString());
        const StyleSetup none = [](LabelStyle&) {};

        QTest::newRow("empty texts make a text part of 20 bytes")
            << empty << none << (EmptyTextPart + "0" + '\0') << 0;
        // Kind 1 and the values 3, 100, 200, 3000 and 200 take 2+2+4+4+5+4 = 21 bytes with their
        // zero bytes, and the four unused values add one zero byte each. No end mark follows the
        // last element.
        QTest::newRow("a LIN element is its 25 bytes")
            << empty
            << StyleSetup([](LabelStyle& s) { SetElement(s, 0, Kind_LIN, {"3", "100", "200", "3000", "200"}); })
            << QByteArray::fromHex("31003300313030003230300033303030003230300000000000") << -1;
        // Offset 16 is the signature's 12 bytes plus four empty texts. The first expected byte is
        // thus the fifth text's own zero byte, and the contents follow with CR and LF stored as
        // they are.
        QTest::newRow("contents keep their line breaks")
            << QStringList{"", "", "", "", "", "a\r\nb", "", ""} << none << QByteArray("\0a\r\nb\0", 6) << 16;
        // Offset 11 is the zero byte that ends the signature. The katakana goes out as the one
        // byte B1, and the x behind it shows that its zero byte was not swallowed.
        QTest::newRow("a half-width katakana last character")
            << QStringList{QStringLiteral("ｱ"), "x", "", "", "", "", "", ""} << none
            << QByteArray("\0\xB1\0x\0", 5) << 11;
        // The text holds these bytes as U+0080 and U+F8F0 to U+F8F3; each has to go out as one
        // byte, in this order 80, A0, FD, FE and FF.
        QTest::newRow("the five single bytes are saved as themselves")
            << QStringList{QStringLiteral("\u0080\uF8F0\uF8F1\uF8F2\uF8F3"), "x", "", "", "", "", "", ""} << none
            << QByteArray("\0\x80\xA0\xFD\xFE\xFF\0x\0", 9) << 11;
        // Offset 24 is the 20-byte text part and two origins of 0, each a digit and its zero byte.
        // Wide characters in the font name take two bytes each, the blank takes one, and the flags
        // are stored as words.
        QTest::newRow("font name, size 10.5, bold and not italic")
            << empty
            << StyleSetup([](LabelStyle& s) {
                   s.Font.Name = QStringLiteral("ＭＳ 明朝");
                   s.Font.SetSize(10.5);
                   s.Font.Bold = true;
                   s.Font.Italic = false;
               })
            << Stored({QByteArray::fromHex("826c82722096be92a9"), "10.5", "True", "False"}) << 24;
        // The origins open the style part, at offset 20; the extras are compared only after the
        // load. The lowest 32-bit number is written as a subtraction because 2147483648 does not
        // fit an int.
        QTest::newRow("negative origin and extras")
            << empty
            << StyleSetup([](LabelStyle& s) {
                   s.OriginX = -150;
                   s.OriginY = 2147483647;
                   s.Extra1 = -2147483647 - 1;
                   s.Extra2 = 12;
                   s.Font.SetSize(9.75);
               })
            << Stored({"-150", "2147483647"}) << 20;
        // A style without elements still stores one, a kind of 0 and nine empty values, right
        // behind Extra2.
        QTest::newRow("an empty element list is one element of kind 0")
            << empty << StyleSetup([](LabelStyle& s) { s.Extra2 = 7; }) << (Stored({"7", "0"}) + Zeros(9)) << -1;
        // The last text starts at offset 54: 12 bytes of signature, then 7, 7, 6, 3, 5, 13 and 1
        // for the seven texts before it, zero bytes included.
        QTest::newRow("Japanese texts and a text element")
            << QStringList{QStringLiteral("夏の歌"), QStringLiteral("ライブ"), "60:00", "MD", QStringLiteral("山田"),
                           QStringLiteral("1. 海\r\n2. 空"), "", QStringLiteral("〜終〜")}
            << StyleSetup([](LabelStyle& s) {
                   SetElement(s, 0, Kind_TEX, {"3", "100", "200", "240", "12", "-1", "0", QStringLiteral("{TIT}\r\n{ART}")});
                   SetElement(s, 1, Kind_CIR, {"1", "500", "500", "300", "0", "90"});
               })
            // WAVE DASH is stored as the full-width tilde 0x8160.
            << Stored({QByteArray::fromHex("81608f498160")}) << 54;
        // Element 255 has kind 1 + 255 % 4 = 4 and carries its own index as second value. The file
        // stops right after its four empty values, even with the list full.
        QTest::newRow("256 elements, the last one ends the file")
            << empty
            << StyleSetup([](LabelStyle& s) {
                   for (int i = 0; i < MaxElements; ++i)
                       SetElement(s, i, static_cast<std::int16_t>(1 + i % 4), {"3", QString::number(i), "0", "10", "20", "", "", "", ""});
               })
            << (Stored({"4", "3", "255", "0", "10", "20"}) + Zeros(4)) << -1;
    }
    void roundTrip()
    {
        QFETCH(QStringList, texts);
        QFETCH(StyleSetup, setup);
        QFETCH(QByteArray, expected);
        QFETCH(int, at);
        LabelFixture f;
        for (int i = 0; i < LabelFieldCount; ++i)
            CurrentLabel().SetText(i, texts[i]);
        LabelStyle slot;
        setup(slot);
        CurrentLabel().SetStyle(slot);
        const LabelStyle written = slot;

        // With a path set the save asks for no file name, which the check on Dialogs confirms.
        // Messages are checked before the result so that a failure prints the text the program
        // showed.
        CurrentLabel().SetPath(f.app.PathOf("label.KVT"));
        const bool saved = SaveLabelFile(true);
        QVERIFY2(f.app.Platform.Messages.isEmpty(), qPrintable(f.app.Platform.Messages.value(0).Text));
        QVERIFY(saved);
        QVERIFY(f.app.Platform.Dialogs.isEmpty());
        const QByteArray bytes = f.app.ReadFile("label.KVT");
        if (at < 0)
            QVERIFY2(bytes.endsWith(expected), bytes.right(expected.size() + 8).toHex(' ').constData());
        else
            QCOMPARE(bytes.mid(at, expected.size()).toHex(' '), expected.toHex(' '));

        // The open label gets other values before the load, so the comparisons below cannot pass
        // on what was left from the save.
        FillWithOtherLabel();
        QVERIFY(LoadLabelFile(CurrentLabel().Path()));
        for (int i = 0; i < LabelFieldCount; ++i) {
            QString text = texts[i];
            text.replace(QChar(0x301C), QChar(0xFF5E));   // comes back as its look-alike
            QCOMPARE(CurrentLabel().Text(i), text);
        }
        const LabelStyle& loaded = CurrentLabel().Style();
        QCOMPARE(loaded.Name, QStringLiteral("Before"));   // the file keeps neither name nor comment
        QCOMPARE(loaded.Comment, QStringLiteral("kept"));
        QCOMPARE(loaded.OriginX, written.OriginX);
        QCOMPARE(loaded.OriginY, written.OriginY);
        QCOMPARE(loaded.Extra1, written.Extra1);
        QCOMPARE(loaded.Extra2, written.Extra2);
        QCOMPARE(loaded.Font.Name, written.Font.Name);
        QCOMPARE(loaded.Font.Size, written.Font.Size);
        QCOMPARE(loaded.Font.Bold, written.Font.Bold);
        QCOMPARE(loaded.Font.Italic, written.Font.Italic);
        const int count = written.ElementCount();
        QCOMPARE(loaded.ElementCount(), count);
        for (int i = 0; i < count; ++i) {
            QCOMPARE(loaded.Elements[i].Kind, written.Elements[i].Kind);
            for (int v = 0; v < ElementValueCount; ++v)
                QCOMPARE(loaded.Elements[i].Values[v], written.Elements[i].Values[v]);
        }
        // With all 256 elements in use there is no slot behind the last to look at. In the other
        // rows that slot held a text element from FillWithOtherLabel, so finding it empty shows
        // that the load wrote it.
        if (count < MaxElements) {
            // The element read behind the last one met the end of the file.
            QCOMPARE(loaded.Elements[count].Kind, std::int16_t(0));
            for (int v = 0; v < StoredValueCount; ++v)
                QVERIFY(loaded.Elements[count].Values[v].isEmpty());
        }
        QVERIFY(CurrentLabel().IsModified());   // the load's text writes; the Open command sets it
    }

    // At most four decimals are kept, and trailing zeros go together with a point left bare:
    // 10.00005 becomes 10 and not 10.0001, while 0.0001 still shows.
    void sizeText_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 12.0 << "12";
        QTest::newRow("two decimals") << 9.75 << "9.75";
        QTest::newRow("trailing zeros go") << 10.5 << "10.5";
        QTest::newRow("four decimals at most") << 10.00005 << "10";
        QTest::newRow("smallest step") << 0.0001 << "0.0001";
        QTest::newRow("negative below one keeps its sign") << -0.5 << "-0.5";
        QTest::newRow("zero") << 0.0 << "0";
    }
    void sizeText()
    {
        QFETCH(double, points);
        QFETCH(QString, text);
        QCOMPARE(SizeText(points), text);
    }

    void readTerminatedString_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("after");
        // Counted from 1, the bytes are a, b, zero, B1, zero and c. Reading from 1 gives ab and
        // moves to 4, the first byte behind the zero byte at 3. Nothing ends the c at 6, so
        // reading there gives an empty text and leaves the position alone.
        const QByteArray file("ab\0\xB1\0c", 6);
        QTest::newRow("from position 1") << file << 1 << "ab" << 4;
        QTest::newRow("0 counts as 1") << file << 0 << "ab" << 4;
        QTest::newRow("negative counts as 1") << file << -5 << "ab" << 4;
        QTest::newRow("from inside a string") << file << 2 << "b" << 4;
        QTest::newRow("a zero byte is the empty string") << file << 3 << "" << 4;
        QTest::newRow("half-width katakana is one byte") << file << 4 << QStringLiteral("ｱ") << 6;
        QTest::newRow("no zero byte before the end") << file << 6 << "" << 6;
        QTest::newRow("just behind the end") << file << 7 << "" << 7;
        QTest::newRow("far behind the end") << file << 1000 << "" << 1000;
        QTest::newRow("a double-byte character") << QByteArray("\x82\xA0\0", 3) << 1 << QStringLiteral("あ") << 4;
        QTest::newRow("an empty file") << QByteArray() << 1 << "" << 1;
    }
    void readTerminatedString()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, position);
        QFETCH(QString, text);
        QFETCH(int, after);
        AppFixture app;
        app.WriteFile("s.KVT", file);
        std::int32_t pos = position;
        QCOMPARE(ReadTerminatedString(app.PathOf("s.KVT"), pos), text);
        QCOMPARE(pos, after);
        // This picks the rows that start at the unended c or behind the end. The row that starts
        // on a zero byte is empty too, but it moved to 4, where a second read would find ｱ.
        if (text.isEmpty() && after > 4) {
            // Behind the end it stays so however often it is asked.
            QCOMPARE(ReadTerminatedString(app.PathOf("s.KVT"), pos), QString());
            QCOMPARE(pos, after);
        }
    }

    // The zero byte ends the string even right after a lead byte: the next string is still
    // read from its own place.
    void leadByteBeforeTheZeroByte()
    {
        AppFixture app;
        // 82 opens a two-byte character, so decoding past the zero byte could take that byte for
        // its second half. The first string ends at position 2 and the next starts at 3; x then
        // ends at 4 and leaves 5.
        app.WriteFile("s.KVT", QByteArray("\x82\0x\0", 4));
        std::int32_t pos = 1;
        QVERIFY(!ReadTerminatedString(app.PathOf("s.KVT"), pos).contains(u'x'));
        QCOMPARE(pos, 3);
        QCOMPARE(ReadTerminatedString(app.PathOf("s.KVT"), pos), QStringLiteral("x"));
        QCOMPARE(pos, 5);
    }

    // A missing file and a folder are treated alike: the text is empty and the position stays
    // where the caller put it.
    void readerWithoutAFile()
    {
        AppFixture app;
        std::int32_t pos = 5;
        QCOMPARE(ReadTerminatedString(app.PathOf("missing.KVT"), pos), QString());
        QCOMPARE(pos, 5);
        QDir(app.Platform.Folder).mkdir("folder.KVT");
        QCOMPARE(ReadTerminatedString(app.PathOf("folder.KVT"), pos), QString());
        QCOMPARE(pos, 5);
    }

    // Each row lists the strings of the style part in file order: two origins, font name, size,
    // bold, italic, two extras, then kind and values. A row may stop early, since strings behind
    // the end of the file read as empty or 0.
    void styleNumbers_data()
    {
        QTest::addColumn<QList<QByteArray>>("stylePart");
        QTest::addColumn<int>("originX");
        QTest::addColumn<int>("originY");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<int>("kind");    // element 0
        QTest::addColumn<int>("count");

        using L = QList<QByteArray>;
        QTest::newRow("plain numbers")
            << L{"100", "-200", "F", "10.5", "True", "False", "0", "0", "1", "3", "0", "0", "9", "9", "", "", "", ""}
            << 100 << -200 << 10.5 << true << false << 1 << 1;
        // 2.5 lies midway between 2 and 3 and goes to 2, where rounding away from zero would give
        // 3; -3.5 goes to -4.
        QTest::newRow("halves round to the even neighbour") << L{"2.5", "-3.5"} << 2 << -4 << 0.0 << false << false << 0 << 0;
        // A number ends at the first character that cannot belong to it, so 12abc gives 12, while
        // x12 does not begin with a number and gives 0. The empty third string is the font name.
        QTest::newRow("leading blanks count, trailing text does not")
            << L{"  12abc", "x12", "", " 9.75pt"} << 12 << 0 << 9.75 << false << false << 0 << 0;
        QTest::newRow("no exponent: 1e3 is 1") << L{"1e3", "+7"} << 1 << 7 << 0.0 << false << false << 0 << 0;
        // Beyond 32 bits an origin is clamped rather than refused: the file is still read.
        QTest::newRow("an origin beyond 32 bits is clamped")
            << L{"99999999999", "-99999999999"} << 2147483647 << (-2147483647 - 1) << 0.0 << false << false << 0 << 0;
        // A number other than 0 switches a flag on, so -1 means bold. The word has to be spelled
        // True: in small letters it is neither that word nor a number, and italic stays off.
        QTest::newRow("flags from numbers and the word True")
            << L{"0", "0", "", "8", "-1", "true"} << 0 << 0 << 8.0 << true << false << 0 << 0;
        QTest::newRow("flag 1 and a size with five decimals")
            << L{"0", "0", "", "8.123456", "0", "1"} << 0 << 0 << 8.1235 << false << true << 0 << 0;
        // A kind beyond 16 bits is clamped too: 32767 keeps the list going but is no kind
        // anyone draws, so the element list ends there for the renderer.
        QTest::newRow("a kind beyond 16 bits is clamped")
            << L{"0", "0", "", "8", "False", "False", "0", "0", "70000", "", "", "", "", "", "", "", "", "", "1"}
            << 0 << 0 << 8.0 << false << false << 32767 << 0;
        // The kind is held at the lowest 16-bit number. Cutting it to 16 bits instead would give
        // -70000 + 65536 = -4464.
        QTest::newRow("a negative kind ends the list")
            << L{"0", "0", "", "8", "False", "False", "0", "0", "-70000"} << 0 << 0 << 8.0 << false << false << -32768 << 0;
        QTest::newRow("a file that ends early reads as empty and 0")
            << L{"100"} << 100 << 0 << 0.0 << false << false << 0 << 0;
    }
    void styleNumbers()
    {
        QFETCH(QList<QByteArray>, stylePart);
        QFETCH(int, originX);
        QFETCH(int, originY);
        QFETCH(double, size);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(int, kind);
        QFETCH(int, count);
        LabelFixture f;
        FillWithOtherLabel();
        f.app.WriteFile("n.KVT", EmptyTextPart + Stored(stylePart));
        // Positions count from 1, so behind a text part of 20 bytes the style part begins at 21.
        std::int32_t position = EmptyTextPart.size() + 1;
        // Read over the other label's style, as the open label's would be.
        const auto read = std::make_unique<LabelStyle>(CurrentLabel().Style());
        QVERIFY(ReadStylePart(f.app.PathOf("n.KVT"), position, *read));
        const LabelStyle& s = *read;
        QCOMPARE(s.OriginX, originX);
        QCOMPARE(s.OriginY, originY);
        QCOMPARE(s.Font.Size, size);
        QCOMPARE(s.Font.Bold, bold);
        QCOMPARE(s.Font.Italic, italic);
        QCOMPARE(int(s.Elements[0].Kind), kind);
        QCOMPARE(s.ElementCount(), count);
    }

    void wrongSignatureChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("version 4") << QByteArray("KOVRINAV400 title");
        QTest::newRow("one character more") << Stored({"KOVRINAV5000", "t"});
        QTest::newRow("a space in front") << Stored({" KOVRINAV500", "t"});
        // The characters are right, but a string without its zero byte reads as empty, the rule
        // readTerminatedString shows, and so the file is refused.
        QTest::newRow("no zero byte after it") << QByteArray("KOVRINAV500");
    }
    void wrongSignatureChangesNothing()
    {
        QFETCH(QByteArray, file);
        LabelFixture f;
        FillWithOtherLabel();
        // FillWithOtherLabel left the label modified; with the flag cleared, the check below would
        // notice a load that wrote into it.
        CurrentLabel().SetModified(false);
        f.app.WriteFile("w.KVT", file);
        QVERIFY(!LoadLabelFile(f.app.PathOf("w.KVT")));
        // A wrong signature is told to the caller by false alone, whereas a file that cannot be
        // read also brings up a message, as the next test shows.
        QVERIFY(f.app.Platform.Messages.isEmpty());
        QCOMPARE(CurrentLabel().Text(Field_Title), QStringLiteral("before 0"));
        QCOMPARE(CurrentLabel().Style().ElementCount(), 20);
        QCOMPARE(CurrentLabel().Style().OriginX, 777);
        QVERIFY(!CurrentLabel().IsModified());
        QCOMPARE(CurrentLabel().Caption(), QStringLiteral("新規"));
    }

    void unreadableFileIsReportedAndChangesNothing()
    {
        LabelFixture f;
        FillWithOtherLabel();
        CurrentLabel().SetModified(false);
        // A folder under a label file's name cannot be read as a file, whatever rights the user
        // running the tests has.
        QDir(f.app.Platform.Folder).mkdir("folder.KVT");
        const QString path = f.app.PathOf("folder.KVT");
        QVERIFY(!LoadLabelFile(path));
        QCOMPARE(f.app.Platform.Messages.size(), 1);
        const MessageCall& m = f.app.Platform.Messages[0];
        QCOMPARE(m.Text, QStringLiteral("ファイルを読み込めませんでした．\r\n") + path + QStringLiteral("\r\nファイルではなくフォルダです．"));
        QCOMPARE(m.Buttons, MsgButtons::Ok);
        QCOMPARE(m.Icon, MsgIcon::Exclamation);
        QCOMPARE(CurrentLabel().Text(Field_Title), QStringLiteral("before 0"));
        QCOMPARE(CurrentLabel().Style().ElementCount(), 20);
        QVERIFY(!CurrentLabel().IsModified());
    }

    void writeStylePartKeepsTheTextPart()
    {
        LabelFixture f;
        LabelStyle s;
        SetElement(s, 0, Kind_BOX, {"3", "0", "0", "10", "10"});
        const QByteArray textPart = Stored({"KOVRINAV500", "T", "", "", "", "", "", "", ""});
        f.app.WriteFile("p.KVT", textPart + "an older, longer style part that must go");
        // The length of the text part is also the offset, counted from 0, where the new style part
        // starts; ReadStylePart takes a position counted from 1 instead. What stands before the
        // offset stays, and what stood behind it is replaced.
        QVERIFY(WriteStylePart(f.app.PathOf("p.KVT"), textPart.size(), s));
        QCOMPARE(f.app.ReadFile("p.KVT"), textPart + StylePartBytes(s));
        QVERIFY(StylePartBytes(s).endsWith(Stored({"2", "3", "0", "0", "10", "10"}) + Zeros(4)));
    }

    // Told of a text part longer than the file, it writes nothing: a style part behind a gap
    // would never be found by a reader.
    void writeStylePartBehindTheEndFails()
    {
        LabelFixture f;
        f.app.WriteFile("p.KVT", "KOVRINAV500");
        // The file has 11 bytes, so a style part put at offset 20 would leave a gap of 9.
        QVERIFY(!WriteStylePart(f.app.PathOf("p.KVT"), 20, CurrentLabel().Style()));
        QCOMPARE(f.app.ReadFile("p.KVT"), QByteArray("KOVRINAV500"));
    }

    void readStylePartOfAMissingFileChangesNothing()
    {
        LabelFixture f;
        FillWithOtherLabel();
        std::int32_t position = 21;
        const auto style = std::make_unique<LabelStyle>(CurrentLabel().Style());
        QVERIFY(!ReadStylePart(f.app.PathOf("none.KVT"), position, *style));
        QCOMPARE(position, 21);
        QCOMPARE(style->ElementCount(), 20);
    }

    // Two files read into two values one after the other, while a third label is open: the
    // values hold their own files, and the open document is as it was.
    void readsIntoValuesLeaveTheOpenDocumentAlone()
    {
        LabelFixture f;
        FillWithOtherLabel();
        CurrentLabel().SetPath(f.app.PathOf("open.KVT"));
        CurrentLabel().SetModified(false);
        CurrentLabel().UpdateCaption();
        const LabelTexts textsBefore = CurrentLabel().Texts();
        const LabelStyle slotBefore = CurrentLabel().Style();
        const QString captionBefore = CurrentLabel().Caption();

        LabelStyle first;
        first.OriginX = 100;
        first.Font.Name = QStringLiteral("一つ目");
        for (int i = 0; i < 3; ++i)
            SetElement(first, i, Kind_LIN, {"3", QString::number(i), "0", "10", "20"});
        LabelStyle second;
        second.OriginY = -40;
        second.Font.SetSize(10.5);
        second.Font.Bold = true;
        SetElement(second, 0, Kind_TEX, {"1", "0", "0", "200", "", "", "", "{TIT}", ""});
        LabelTexts firstTexts;
        firstTexts[Field_Title] = QStringLiteral("A");
        firstTexts[Field_Artist] = QStringLiteral("甲");
        LabelTexts secondTexts;
        secondTexts[Field_Title] = QStringLiteral("B");
        secondTexts[Field_Contents1] = QStringLiteral("x\r\ny");
        f.app.WriteFile("a.KVT", TextPartBytes(firstTexts) + StylePartBytes(first));
        f.app.WriteFile("b.KVT", TextPartBytes(secondTexts) + StylePartBytes(second));

        const LabelFileRead a = ReadLabelFile(f.app.PathOf("a.KVT"));
        const LabelFileRead b = ReadLabelFile(f.app.PathOf("b.KVT"));
        QVERIFY(a.Ok());
        QVERIFY(b.Ok());
        QCOMPARE(a.Texts[Field_Title], QStringLiteral("A"));
        QCOMPARE(a.Texts[Field_Artist], QStringLiteral("甲"));
        QCOMPARE(a.Style.OriginX, 100);
        QCOMPARE(a.Style.Font.Name, QStringLiteral("一つ目"));
        QCOMPARE(a.Style.ElementCount(), 3);
        QCOMPARE(a.Style.Elements[2].Values[1], QStringLiteral("2"));
        // Three elements and the read behind them, which met the end of the file: ElementsRead
        // counts that one too, ElementCount does not.
        QCOMPARE(a.ElementsRead, 4);
        QCOMPARE(b.Texts[Field_Title], QStringLiteral("B"));
        QCOMPARE(b.Texts[Field_Contents1], QStringLiteral("x\r\ny"));
        QCOMPARE(b.Style.OriginY, -40);
        QCOMPARE(b.Style.Font.Size, 10.5);
        QVERIFY(b.Style.Font.Bold);
        QCOMPARE(b.Style.ElementCount(), 1);
        QCOMPARE(b.Style.Elements[0].Values[7], QStringLiteral("{TIT}"));

        QVERIFY(f.app.Platform.Messages.isEmpty());
        for (int i = 0; i < LabelFieldCount; ++i)
            QCOMPARE(CurrentLabel().Text(i), textsBefore[i]);
        const LabelStyle& slot = CurrentLabel().Style();
        QCOMPARE(slot.Name, slotBefore.Name);
        QCOMPARE(slot.Comment, slotBefore.Comment);
        // The bytes hold origins, font, extras and elements, so one comparison covers them all.
        // Name and comment are not stored in the file and are compared by themselves above.
        QCOMPARE(StylePartBytes(slot), StylePartBytes(slotBefore));
        QCOMPARE(CurrentLabel().Path(), f.app.PathOf("open.KVT"));
        QVERIFY(!CurrentLabel().IsModified());
        QCOMPARE(CurrentLabel().Caption(), captionBefore);
    }

    // The largest label, 256 elements: a save builds its style part once and writes the
    // bytes that part and the text part make.
    void saveEncodesTheStylePartOnce()
    {
        LabelFixture f;
        CurrentLabel().SetText(Field_Title, QStringLiteral("大きいラベル"));
        LabelStyle slot;
        for (int i = 0; i < MaxElements; ++i)
            SetElement(slot, i, static_cast<std::int16_t>(1 + i % 4), {"3", QString::number(i), "0", "10", "20"});
        CurrentLabel().SetStyle(slot);
        CurrentLabel().SetPath(f.app.PathOf("big.KVT"));
        // Only the counter's growth during the save matters, so it need not start from 0. The
        // difference is taken before the last check, which builds the style part again for its
        // comparison.
        const std::uint64_t before = StylePartEncodings();
        QVERIFY(SaveLabelFile(true));
        QCOMPARE(StylePartEncodings() - before, std::uint64_t{1});
        QCOMPARE(f.app.ReadFile("big.KVT"), TextPartBytes(CurrentLabel().Texts()) + StylePartBytes(slot));
    }
};

QTEST_MAIN(TestLabelFile)
#include "test_labelfile.moc"
