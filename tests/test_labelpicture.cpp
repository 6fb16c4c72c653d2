// The label's own picture in label files and picture elements in the style library: what a
// reader that knows no pictures makes of them, and what is kept byte for byte.
#include "core/Picture.h"
#include "files/LabelFile.h"
#include "files/LabelPicture.h"
#include "files/LabelRead.h"
#include "styles/StyleLibrary.h"
#include "styles/StyleWriter.h"
#include "tests/support/PictureFixtures.h"

#include <QtTest>
#include <memory>

namespace {

// Only three fields are set; the others stay as LabelTexts makes them. The contents hold a CR LF,
// so the tests also cover a line break inside a field.
LabelTexts SampleTexts()
{
    LabelTexts t;
    t[Field_Title] = QStringLiteral("夏のアルバム");
    t[Field_Artist] = QStringLiteral("山田花子");
    t[Field_Contents1] = QStringLiteral("01 夜明け\r\n02 風のうた");
    return t;
}

// Sets the kind and the leading values only; values past the end of the list keep what they held.
// There is no range check here, so i and the length of the list must fit the arrays of the style.
void SetElement(LabelStyle& style, int i, std::int16_t kind, const QStringList& values)
{
    StyleElement& e = style.Elements[static_cast<std::size_t>(i)];
    e.Kind = kind;
    for (qsizetype v = 0; v < values.size(); ++v)
        e.Values[static_cast<std::size_t>(v)] = values[v];
}

// Three shapes at 0 to 2, then a picture element of the style itself at 3. ElementCount() stops
// before it and gives 3, while ElementCountWithPictures() gives 4. The label's own picture is not
// in here: it is passed to LabelFileBytes separately.
std::unique_ptr<LabelStyle> FaceWithPicture()
{
    auto style = std::make_unique<LabelStyle>();
    SetElement(*style, 0, Kind_BOX, {"3", "0", "0", "2976", "2098", "", "#FFEEDD"});
    SetElement(*style, 1, Kind_TEX, {"3", "1500", "130", "-1", "12", "1", "0", "{TIT}", "1300x300 #102030"});
    SetElement(*style, 2, Kind_LIN, {"3", "1500", "760", "2866", "760"});
    SetElement(*style, 3, Kind_PIC, {"3", "100", "100", "1400", "1998", "0", "0", "0", ""});
    return style;
}

}  // namespace

// Qt Test pairs slots by name: each slot ending in _data fills the rows, and the slot without that
// ending runs once per row. Renaming one means renaming the other.
class TestLabelPicture : public QObject {
    Q_OBJECT

private slots:
    void roundTripByteForByte_data();
    void roundTripByteForByte();
    void readByTheOldRules();
    void noPictureWritesNoElement();
    void checks_data();
    void checks();
    void libraryPicturesFollowTheOtherElements();
};

void TestLabelPicture::roundTripByteForByte_data()
{
    QTest::addColumn<int>("shapes");   // elements of kinds 1 to 4 before the picture element
    QTest::addColumn<QByteArray>("picture");
    QTest::newRow("a face with the real cover") << 3 << RealCoverBytes();
    QTest::newRow("a PNG") << 3 << PngBytes(40, 30, Qt::darkGreen);
    QTest::newRow("an empty style: the picture follows the element of kind 0") << 0 << RealCoverBytes();
    QTest::newRow("a full list of 256: the picture is the 257th") << 256 << PngBytes(4, 4, Qt::red);
}

void TestLabelPicture::roundTripByteForByte()
{
    QFETCH(int, shapes);
    QFETCH(QByteArray, picture);
    QVERIFY(!picture.isEmpty());
    LabelStyle style;
    if (shapes == 3) {
        style = *FaceWithPicture();
    } else {
        // The index goes into the third value, so every line differs and a lost or swapped element
        // shows in the comparison below.
        for (int i = 0; i < shapes; ++i)
            SetElement(style, i, Kind_LIN, {"3", "0", QString::number(i), "10", "10"});
    }
    const QByteArray bytes = LabelFileBytes(SampleTexts(), style, picture);
    const LabelFileRead read = ReadLabelFileBytes(bytes);
    QVERIFY(read.Ok());
    QCOMPARE(read.Picture, picture);
    QCOMPARE(read.Texts.Text, SampleTexts().Text);
    // The label's picture must come back in read.Picture and not stay among the elements: for the
    // face with 3 shapes both counts are 4, and a picture left in the style would make 5.
    QCOMPARE(read.Style.ElementCountWithPictures(), style.ElementCountWithPictures());
    for (int i = 0; i < style.ElementCountWithPictures(); ++i)
        QCOMPARE(read.Style.Elements[static_cast<std::size_t>(i)].Values, style.Elements[static_cast<std::size_t>(i)].Values);
    // Saved again, the file is the same to the byte.
    QCOMPARE(LabelFileBytes(read.Texts, read.Style, read.Picture), bytes);
}

// A reader by the format's first rules reads every element of kind above 0 and draws the
// elements of kinds 1 to 4 up to the first other kind; its save writes them all again.
void TestLabelPicture::readByTheOldRules()
{
    const QByteArray jpeg = RealCoverBytes();
    const auto style = FaceWithPicture();
    const QByteArray bytes = LabelFileBytes(SampleTexts(), *style, jpeg);
    // Positions count from 1. The same variable is handed on through the signature, the fields and
    // the style part, so these reads must keep the order of the file.
    std::int32_t position = 1;
    QCOMPARE(ReadTerminatedString(bytes, position), Version5Signature);
    LabelTexts texts;
    for (int f = 0; f < LabelFieldCount; ++f)
        texts[f] = ReadTerminatedString(bytes, position);
    QCOMPARE(texts.Text, SampleTexts().Text);
    LabelStyle old;
    // Unlike ReadLabelFileBytes, this leaves the label's picture in the list as an element.
    ReadStylePart(QByteArrayView(bytes), position, old);
    QCOMPARE(old.ElementCount(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(old.Elements[static_cast<std::size_t>(i)].Kind, style->Elements[static_cast<std::size_t>(i)].Kind);
        QCOMPARE(old.Elements[static_cast<std::size_t>(i)].Values, style->Elements[static_cast<std::size_t>(i)].Values);
    }
    // Index 3 is the face's own picture element, and index 4 is the label's picture, written after
    // it. The cast gives QCOMPARE two operands of one type.
    QCOMPARE(old.Elements[3].Kind, std::int16_t(Kind_PIC));
    QVERIFY(IsLabelPictureElement(old.Elements[4]));
    // Its save keeps the pictures as elements, and Kovrina finds the label's picture again.
    const QByteArray resaved = TextPartBytes(texts) + StylePartBytes(old);
    // No picture is passed to this save; the bytes can match only because element 4 still carries
    // it whole.
    QCOMPARE(resaved, bytes);
    QCOMPARE(ReadLabelFileBytes(resaved).Picture, jpeg);
}

void TestLabelPicture::noPictureWritesNoElement()
{
    const auto style = FaceWithPicture();
    QCOMPARE(LabelFileBytes(SampleTexts(), *style, QByteArray()), LabelFileBytes(SampleTexts(), *style));
    const LabelFileRead read = ReadLabelFileBytes(LabelFileBytes(SampleTexts(), *style));
    QVERIFY(read.Picture.isEmpty());
    // The style's own picture element is still counted; a fifth would be an element written for
    // the empty picture.
    QCOMPARE(read.Style.ElementCountWithPictures(), 4);
}

void TestLabelPicture::checks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");   // empty: a picture
    const QByteArray jpeg = RealCoverBytes();
    const QByteArray png = PngBytes(30, 30, Qt::blue);
    QTest::newRow("the real cover") << jpeg << QString();
    QTest::newRow("a PNG") << png << QString();
    // The first half keeps the JPEG's opening bytes, so the expected reason is a missing end and
    // not an unknown format.
    QTest::newRow("a JPEG cut in half") << jpeg.first(jpeg.size() / 2) << u"画像が壊れています（途中で切れています）．"_qs;
    // The last 12 bytes of a PNG are its empty IEND chunk: 4 of length, 4 of type and 4 of
    // checksum.
    QTest::newRow("a PNG without its end") << png.first(png.size() - 12) << u"画像が壊れています（途中で切れています）．"_qs;
    // Bytes 0 to 3 and the end of the file stay, so it still passes for a complete JPEG and fails
    // only when decoded. The cover must be at least 600 bytes long.
    QByteArray scrambled = jpeg;
    for (qsizetype i = 4; i < 600; ++i)
        scrambled[i] = static_cast<char>(0x5A);
    QTest::newRow("a JPEG whose header is overwritten") << scrambled << u"画像が壊れています（読み取れません）．"_qs;
    QTest::newRow("a text file") << QByteArray("Track 1\r\nTrack 2\r\n") << u"JPEG または PNG の画像ではありません．"_qs;
    QTest::newRow("nothing") << QByteArray() << u"JPEG または PNG の画像ではありません．"_qs;
    QByteArray big = jpeg;
    // The zeros only bring the length to 16 × 1024 × 1024 + 1 = 16777217, the number in the
    // message.
    big.resize(MaxPictureBytes + 1, '\0');
    QTest::newRow("16 MB and one byte")
        << big << u"画像が大きすぎます（16777217 バイト）．ラベルに入れられる画像は 16 MB までです．"_qs;
}

void TestLabelPicture::checks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const PictureCheck check = CheckPicture(bytes);
    QCOMPARE(check.Reason, reason);
    // Ok() and an empty reason must always go together.
    QCOMPARE(check.Ok(), reason.isEmpty());
}

// A picture line amid the others goes behind them: a reader that skips it puts every other
// element where this reader does.
void TestLabelPicture::libraryPicturesFollowTheOtherElements()
{
    const QByteArray library = "KOVRINA STYLE FILE\r\n"
                               "STYLENAME = A\r\n"
                               "BOX = 3|0|0|2976|2098\r\n"
                               "PIC = 3|100|100|1400|1998|0|0|0|\r\n"
                               "TEX = 3|1500|130|-1|12|1|0|{TIT}|1300x300 #102030\r\n"
                               "PIC = 3|0|0|500|500|1|-1|1|logo.png\r\n"
                               "STYLENAME = B\r\n"
                               "LIN = 3|0|0|1|1\r\n";
    StyleTable table;
    QVERIFY(ReadStyleLibrary(library, table));
    QCOMPARE(table.Count, std::int16_t(2));
    // Slots count from 1, so style A is in slot 1 and B in slot 2.
    const LabelStyle& a = table.Slots[1];
    QCOMPARE(a.ElementCount(), 2);
    QCOMPARE(a.ElementCountWithPictures(), 4);
    QCOMPARE(a.Elements[1].Values[7], u"{TIT}"_qs);
    QCOMPARE(a.Elements[2].Kind, std::int16_t(Kind_PIC));
    // The lines BOX, PIC, TEX, PIC are stored as BOX, TEX, PIC, PIC. This value and logo.png below
    // show that the two pictures keep their order between themselves.
    QCOMPARE(a.Elements[2].Values[1], u"100"_qs);
    QCOMPARE(a.Elements[3].Values[8], u"logo.png"_qs);
    QCOMPARE(table.Slots[2].ElementCountWithPictures(), 1);

    // The same library without its picture lines, as a reader without pictures sees it.
    QByteArray old = library;
    // The replaced text must match the library's lines exactly, or nothing is removed and the
    // comparison below proves nothing.
    old.replace("PIC = 3|100|100|1400|1998|0|0|0|\r\n", "").replace("PIC = 3|0|0|500|500|1|-1|1|logo.png\r\n", "");
    StyleTable oldTable;
    QVERIFY(ReadStyleLibrary(old, oldTable));
    for (int i = 0; i < 2; ++i)
        QCOMPARE(oldTable.Slots[1].Elements[static_cast<std::size_t>(i)].Values, a.Elements[static_cast<std::size_t>(i)].Values);

    // The writer gives the picture lines back with all their values.
    const StyleBlockText block = StyleBlockLines(a);
    QVERIFY(block.Problem.isEmpty());
    // The bar at the end stands before an empty ninth value, which must be written too.
    QVERIFY(block.Bytes.contains("PIC = 3|100|100|1400|1998|0|0|0|\r\n"));
    StyleTable again;
    // The block starts at the style itself, so the library's first line is put before it to make
    // it readable.
    QVERIFY(ReadStyleLibrary("KOVRINA STYLE FILE\r\n" + block.Bytes, again));
    QVERIFY(SameStoredStyle(again.Slots[1], a));
}

// The Q_OBJECT class is defined in this source file, so its moc output has to be included after
// it.
QTEST_MAIN(TestLabelPicture)
#include "test_labelpicture.moc"
