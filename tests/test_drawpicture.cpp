// Picture elements and element colours in the renderer, against a recording surface and on
// real images.
#include "core/CoverColours.h"
#include "core/DrawLabel.h"
#include "core/DrawPicture.h"
#include "core/ElementColour.h"
#include "core/PainterSurface.h"
#include "core/Preview.h"
#include "core/RecordingSurface.h"
#include "tests/support/PictureFixtures.h"

#include <QCryptographicHash>
#include <QPainter>
#include <QtTest>
#include <memory>

namespace {

// "PIC 3|0|0|100|100|0|0|0|" is an element: its keyword, then values 0 to 8 at "|".
std::unique_ptr<LabelStyle> StyleOf(const QStringList& lines)
{
    // The index of a keyword in this list becomes the element's kind number, so LIN is 1 and PIC
    // is 5. The order must agree with the kinds DrawLabel switches on, and a keyword not listed
    // here gives -1.
    static const QStringList Kinds = {u"NONE"_qs, u"LIN"_qs, u"BOX"_qs, u"CIR"_qs, u"TEX"_qs, u"PIC"_qs};
    auto style = std::make_unique<LabelStyle>();
    int n = 0;
    for (const QString& line : lines) {
        const qsizetype blank = line.indexOf(u' ');
        // Elements are filled from index 0 in the order of the lines, which is the index a failing
        // DrawResult reports. Neither this index nor the one into Values is checked, so a test
        // must stay within both arrays.
        StyleElement& e = style->Elements[static_cast<std::size_t>(n++)];
        e.Kind = static_cast<std::int16_t>(Kinds.indexOf(line.left(blank)));
        // A trailing "|" yields one more, empty value. For a PIC line that is value 8, the file
        // name, and empty there means the label's own picture.
        const QStringList v = line.mid(blank + 1).split(u'|');
        for (qsizetype i = 0; i < v.size(); ++i)
            e.Values[static_cast<std::size_t>(i)] = v[i];
    }
    return style;
}

// The recording surface ends each DrawImage line with this hash of the picture's encoded bytes, so
// an expected line proves which picture was drawn as well as where.
QString Sha(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Draws the style on a fresh recording surface and returns the calls it noted, one line each. The
// title is set to "Abc" so that a {TIT} text has something to print. Pass a result when the test
// must tell success from failure; otherwise the trace alone is compared.
QStringList Trace(const QStringList& style, const LabelPictures& pictures, DrawResult* result = nullptr)
{
    RecordingSurface surface;
    LabelTexts texts;
    texts[Field_Title] = QStringLiteral("Abc");
    // The style built here is a temporary that lives until DrawLabel has returned, so nothing may
    // keep a reference to it afterwards.
    const DrawResult r = DrawLabel(texts, surface, 1.0f, 0, 0, *StyleOf(style), Mode_Sticker, pictures);
    if (result)
        *result = r;
    return surface.Lines();
}

}  // namespace

// QtTest runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the slot of the same name without that ending. The tests share no members, so each builds
// its own surface, pictures and style.
class TestDrawPicture : public QObject {
    Q_OBJECT

private slots:
    void placement_data();
    void placement();
    void realCoverPlacedByItsPixels();
    void turnedPhotographsStandUpright_data();
    void turnedPhotographsStandUpright();
    void aDamagedTurnReadsAsUpright();
    void noPictureDrawsNothing();
    void pictureFromTheLibraryFolder();
    void listAfterPictures();
    void pictureValueFailures_data();
    void pictureValueFailures();
    void colours_data();
    void colours();
    void colourGivenBackAfterTheLabel();
    void textColourKeepsTheBox();
    void contrast_data();
    void contrast();
    void coverColoursApplied();
    void previewShowsPictureAndFill();
};

// A picture of 200 x 100 pixels, twice as wide as high, into boxes of other shapes.
void TestDrawPicture::placement_data()
{
    // In these styles values 1 to 4 are the corners, 5 is the fit (0 cover, 1 contain), 6 the
    // horizontal and 7 the vertical alignment, each -1, 0 or 1. A DrawImage line gives left, top,
    // right and bottom, then the fit.
    QTest::addColumn<QStringList>("style");
    QTest::addColumn<QString>("expected");   // without the hash

    // Cover scales by the larger ratio: 1000/100 = 10 makes the picture 2000 x 1000. The 1000 too
    // many in width are halved, giving -500 to 1500. The recorded rectangle is the whole picture,
    // so it may reach beyond the box.
    QTest::newRow("cover of a square box: as high as the box, centred, cut on both sides")
        << QStringList{"PIC 3|0|0|1000|1000|0|0|0|"} << u"DrawImage -500 0 1500 1000 cover"_qs;
    QTest::newRow("cover aligned left keeps the left end")
        << QStringList{"PIC 3|0|0|1000|1000|0|-1|0|"} << u"DrawImage 0 0 2000 1000 cover"_qs;
    // The right edge of the picture meets the right edge of the box, so all 1000 surplus units lie
    // to the left: 1000 - 2000 = -1000.
    QTest::newRow("cover aligned right keeps the right end")
        << QStringList{"PIC 3|0|0|1000|1000|0|1|0|"} << u"DrawImage -1000 0 1000 1000 cover"_qs;
    // Contain scales by the smaller ratio: 1000/200 = 5 makes the picture 1000 x 500. The 500 left
    // over in height are halved, giving 250 to 750.
    QTest::newRow("contain of a square box: as wide as the box, centred between empty bands")
        << QStringList{"PIC 3|0|0|1000|1000|1|0|0|"} << u"DrawImage 0 250 1000 750 contain"_qs;
    QTest::newRow("contain aligned to the top")
        << QStringList{"PIC 3|0|0|1000|1000|1|0|-1|"} << u"DrawImage 0 0 1000 500 contain"_qs;
    QTest::newRow("contain aligned to the bottom")
        << QStringList{"PIC 3|0|0|1000|1000|1|0|1|"} << u"DrawImage 0 500 1000 1000 contain"_qs;
    // The same box as above with its corners exchanged. The result must equal the centred contain
    // row, so the picture is neither mirrored nor given a negative size.
    QTest::newRow("corners in any order make the same box")
        << QStringList{"PIC 3|1000|1000|0|0|1|0|0|"} << u"DrawImage 0 250 1000 750 contain"_qs;
    // The box is 400 x 200, exactly twice the picture. With nothing left over or cut off, the
    // alignments of 1 have nothing to shift.
    QTest::newRow("a box of the picture's shape is filled exactly by both fits")
        << QStringList{"PIC 3|100|100|500|300|0|1|1|"} << u"DrawImage 100 100 500 300 cover"_qs;
}

// Compares the whole trace with one expected line, so an extra call on the surface, such as a
// colour change, fails the row too. The hash is added here because the rows are written without
// the picture's bytes.
void TestDrawPicture::placement()
{
    QFETCH(QStringList, style);
    QFETCH(QString, expected);
    const QByteArray png = PngBytes(200, 100, Qt::red);
    const LabelPictures pictures{std::make_shared<const Picture>(png), QString()};
    DrawResult result;
    const QStringList lines = Trace(style, pictures, &result);
    QVERIFY2(result.Ok, qPrintable(result.Reason));
    QCOMPARE(lines, QStringList{expected + u' ' + Sha(png)});
}

void TestDrawPicture::realCoverPlacedByItsPixels()
{
    const QByteArray jpeg = RealCoverBytes();
    // An empty array means the cover could not be had; the message then shows the path it was
    // looked for at.
    QVERIFY2(!jpeg.isEmpty(), qPrintable(RealCoverPath()));
    const PictureCheck check = CheckPicture(jpeg);
    QCOMPARE(check.Type, PictureType::Jpeg);
    QCOMPARE(check.Pixels, QSize(494, 500));
    // 494 x 500 into 1000 x 1000: contain is 988 wide, centred; cover is 1012 high.
    const LabelPictures pictures{std::make_shared<const Picture>(jpeg), QString()};
    // 1000 - 988 leaves 12 units, 6 on each side, hence 6 to 994. In the cover case below,
    // 1000/494 x 500 is about 1012.1, recorded as the whole number 1012, and alignment -1 puts the
    // surplus at the bottom.
    QCOMPARE(Trace({"PIC 3|0|0|1000|1000|1|0|0|"}, pictures),
             QStringList{u"DrawImage 6 0 994 1000 contain "_qs + Sha(jpeg)});
    QCOMPARE(Trace({"PIC 3|0|0|1000|1000|0|0|-1|"}, pictures),
             QStringList{u"DrawImage 0 0 1000 1012 cover "_qs + Sha(jpeg)});
}

// Photographs whose Exif data notes a turn (made by exiftool, see tests/data/pictures): the
// size the bytes are checked at, the decoded image and the picture drawn on a page all stand
// upright, the red block of the upright picture's top left where the turn puts it.
void TestDrawPicture::turnedPhotographsStandUpright_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QPointF>("red");   // where the red block lies, as shares of the width and height
    // The stored pixels are 64 x 40 with the red block at the top left. A half turn keeps the size
    // and moves the block to the bottom right; a quarter turn swaps width and height, so clockwise
    // brings it to the top right and anticlockwise to the bottom left.
    QTest::newRow("no turn") << "upright.jpg" << 1 << QSize(64, 40) << QPointF(0.1, 0.1);
    QTest::newRow("upside down") << "turned-3.jpg" << 3 << QSize(64, 40) << QPointF(0.9, 0.9);
    QTest::newRow("a quarter clockwise") << "turned-6.jpg" << 6 << QSize(40, 64) << QPointF(0.9, 0.1);
    QTest::newRow("a quarter anticlockwise, little-endian") << "turned-8.jpg" << 8 << QSize(40, 64) << QPointF(0.1, 0.9);
}

void TestDrawPicture::turnedPhotographsStandUpright()
{
    QFETCH(QString, file);
    QFETCH(int, orientation);
    QFETCH(QSize, pixels);
    QFETCH(QPointF, red);
    // KV_SOURCE_DIR is joined to the path as a string literal at compile time, so the test does
    // not depend on the directory it is run from.
    QFile in(QStringLiteral(KV_SOURCE_DIR "/tests/data/pictures/") + file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray jpeg = in.readAll();
    const PictureCheck check = CheckPicture(jpeg);
    QVERIFY(check.Ok());
    // The orientation reported is the one noted in the file, while the size next to it is already
    // the upright one. A caller must not swap width and height a second time.
    QCOMPARE(check.Orientation, orientation);
    QCOMPARE(check.Pixels, pixels);
    const auto picture = std::make_shared<const Picture>(jpeg);
    QCOMPARE(picture->Pixels(), pixels);
    QCOMPARE(picture->Image().size(), pixels);
    // JPEG is lossy, so the block is recognised by ranges for each channel instead of by an exact
    // red.
    auto isRed = [](QRgb c) { return qRed(c) > 160 && qGreen(c) < 90 && qBlue(c) < 90; };
    const QImage& image = picture->Image();
    // For the quarter clockwise turn the point is 0.9 x 40 = 36 across and 0.1 x 64 = 6 down. The
    // check below looks at the mirrored column in the same row, which tells a turned picture from
    // one that is red all over or flipped sideways.
    QVERIFY(isRed(image.pixel(qFloor(red.x() * pixels.width()), qFloor(red.y() * pixels.height()))));
    QVERIFY(!isRed(image.pixel(qFloor((1 - red.x()) * pixels.width()), qFloor(red.y() * pixels.height()))));

    // Drawn whole in a box of 2000 x 2000 twips at 144 dpi: the picture fills the box's height
    // or width as it stands, and the red block is at the same place of it.
    QImage page(200, 200, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        // The surface draws through the painter, so it is declared after it and destroyed before
        // it. The block ends the painting on the page before its pixels are read below.
        QPainter painter(&page);
        PainterSurface surface(painter, 144.0, Qt::black);
        LabelTexts texts;
        // Fit 1 with both alignments at -1 puts the picture's top left corner at the page's
        // corner, so the shares of the red block can be applied to the drawn size without an
        // offset.
        QVERIFY(DrawLabel(texts, surface, 1.0f, 0, 0, *StyleOf({"PIC 3|0|0|2000|2000|1|-1|-1|"}),
                          Mode_Sticker, LabelPictures{picture, QString()})
                    .Ok);
    }
    // A 40 x 64 picture is drawn 125 x 200 and a 64 x 40 one 200 x 125.
    const QSizeF drawn = QSizeF(pixels).scaled(200, 200, Qt::KeepAspectRatio);
    QVERIFY(isRed(page.pixel(qFloor(red.x() * drawn.width()), qFloor(red.y() * drawn.height()))));
    QVERIFY(!isRed(page.pixel(qFloor((1 - red.x()) * drawn.width()), qFloor((1 - red.y()) * drawn.height()))));
    // This point lies two pixels beyond the picture along the side that has room, and is held to
    // the last pixel along the side that is filled: (127, 199) for the tall picture. It must still
    // be white, which shows the picture was not stretched over the box.
    QCOMPARE(QColor(page.pixel(qMin(199, qCeil(drawn.width()) + 2), qMin(199, qCeil(drawn.height()) + 2))), QColor(Qt::white));
}

// Every byte of the Exif data of a turned photograph spoiled in turn, and the data cut short:
// the check reads an orientation of 1 to 8 and the size either way round, never past the bytes.
void TestDrawPicture::aDamagedTurnReadsAsUpright()
{
    QFile in(QStringLiteral(KV_SOURCE_DIR "/tests/data/pictures/turned-6.jpg"));
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray jpeg = in.readAll();
    // The first FF E1 is the marker of the segment that holds the Exif data. It cannot be at 0,
    // because a JPEG begins with its FF D8 marker.
    const qsizetype app1 = jpeg.indexOf("\xFF\xE1");
    QVERIFY(app1 > 0);
    // The two bytes after the marker are the segment's length, high byte first, and count
    // themselves but not the marker. The casts matter because char may be signed: a length byte of
    // 0x80 or more would otherwise come out negative.
    const qsizetype end = app1 + 2 + ((static_cast<unsigned char>(jpeg[app1 + 2]) << 8) | static_cast<unsigned char>(jpeg[app1 + 3]));
    // The marker and the length stay as they are, so the damage is confined to the segment's
    // contents.
    for (qsizetype at = app1 + 4; at < end; ++at) {
        for (const char spoilt : {'\x00', '\xFF'}) {
            QByteArray bytes = jpeg;
            bytes[at] = spoilt;
            const PictureCheck check = CheckPicture(bytes);
            // Some damage may make the check refuse the picture, which is allowed. What it accepts
            // must still carry usable numbers.
            if (check.Ok()) {
                QVERIFY(check.Orientation >= 1 && check.Orientation <= 8);
                QVERIFY(check.Pixels == QSize(64, 40) || check.Pixels == QSize(40, 64));
            }
        }
    }
    // The data ending inside the directory: its end marker stays, so the check goes on.
    QByteArray cut = jpeg.left(app1 + 30) + jpeg.mid(jpeg.lastIndexOf("\xFF\xD9"));
    QCOMPARE(CheckPicture(cut).Orientation, 1);
}

// Covers both ways of having no picture: an empty file name when the label has none, and a named
// file when no folder is given. Each such element is skipped without an error, and the box before
// them is still drawn.
void TestDrawPicture::noPictureDrawsNothing()
{
    DrawResult result;
    const QStringList lines = Trace({"BOX 3|0|0|10|10", "PIC 3|0|0|100|100|0|0|0|", "PIC 3|0|0|100|100|0|0|0|nofile.png"},
                                    LabelPictures{}, &result);
    QVERIFY(result.Ok);
    QCOMPARE(lines, QStringList{u"DrawBox 0 0 10 10"_qs});
}

void TestDrawPicture::pictureFromTheLibraryFolder()
{
    QTemporaryDir folder;
    const QByteArray logo = PngBytes(10, 10, Qt::blue);
    QFile file(folder.filePath(QStringLiteral("logo.png")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(logo) == logo.size());
    // Closing writes out what is buffered, so the whole file is on disk before DrawLabel reads it.
    file.close();
    const QByteArray label = PngBytes(20, 20, Qt::green);
    const LabelPictures pictures{std::make_shared<const Picture>(label), folder.path()};
    // A name in value 8 picks the file from the folder and an empty one picks the label's picture,
    // and both may occur in one label. The extra parentheses keep the QCOMPARE macro from
    // splitting its arguments at the comma inside the braces.
    QCOMPARE(Trace({"PIC 3|0|0|100|100|1|0|0|logo.png", "PIC 3|0|0|50|50|1|0|0|"}, pictures),
             (QStringList{u"DrawImage 0 0 100 100 contain "_qs + Sha(logo), u"DrawImage 0 0 50 50 contain "_qs + Sha(label)}));
}

// A reader that knows no pictures ends the list at the first one; a line after the pictures
// would be lost to it, so it is lost here too, and an unknown kind ends the pictures.
void TestDrawPicture::listAfterPictures()
{
    const QByteArray png = PngBytes(10, 10, Qt::red);
    const LabelPictures pictures{std::make_shared<const Picture>(png), QString()};
    DrawResult result;
    // The second LIN has "x" for its corners, which would fail if it were read. The result being
    // Ok thus proves that drawing stopped before it, and the last PIC is missing from the trace
    // for the same reason.
    QCOMPARE(Trace({"LIN 3|0|0|1|1", "PIC 3|0|0|10|10|0|0|0|", "LIN 3|x|x|x|x", "PIC 3|0|0|20|20|0|0|0|"}, pictures, &result),
             (QStringList{u"DrawLine 0 0 1 1"_qs, u"DrawImage 0 0 10 10 cover "_qs + Sha(png)}));
    QVERIFY(result.Ok);
    QCOMPARE(Trace({"PIC 3|0|0|10|10|0|0|0|", "NONE 3", "PIC 3|0|0|20|20|0|0|0|"}, pictures).size(), 1);
}

void TestDrawPicture::pictureValueFailures_data()
{
    // The reason is compared word for word. It names the value by its index, counted from 0, and
    // quotes the text found there, so a changed message has to be changed here as well.
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("reason");
    QTest::newRow("fit other than 0 or 1")
        << u"PIC 3|0|0|10|10|2|0|0|"_qs << u"値 5 (\"2\") は画像の合わせ方です．0（切り取って埋める）か 1（全体を入れる）を書いてください．"_qs;
    // Value 5 is a circle's end angle but a picture's fit, so a line changed from CIR to PIC can
    // bring 360 along. It is refused instead of being taken for one of the two fits.
    QTest::newRow("an angle carried over from a circle is no fit")
        << u"PIC 3|0|0|10|10|360|0|0|"_qs << u"値 5 (\"360\") は画像の合わせ方です．0（切り取って埋める）か 1（全体を入れる）を書いてください．"_qs;
    QTest::newRow("alignment beyond 1")
        << u"PIC 3|0|0|10|10|0|0|5|"_qs << u"値 7 (\"5\") は画像の位置です．-1，0，1 のどれかを書いてください．"_qs;
    QTest::newRow("a corner that is no number")
        << u"PIC 3|0|x|10|10|0|0|0|"_qs << u"値 2 (\"x\") が数値ではありません．"_qs;
}

// The valid line comes first so that the failing element has index 1, which a result left at 0
// would not match. What was drawn before the failure stays in the trace, and the broken picture
// adds nothing to it.
void TestDrawPicture::pictureValueFailures()
{
    QFETCH(QString, element);
    QFETCH(QString, reason);
    const LabelPictures pictures{std::make_shared<const Picture>(PngBytes(10, 10, Qt::red)), QString()};
    DrawResult result;
    const QStringList lines = Trace({u"LIN 3|0|0|1|1"_qs, element}, pictures, &result);
    QVERIFY(!result.Ok);
    QCOMPARE(result.Element, 1);
    QCOMPARE(result.Reason, reason);
    QCOMPARE(lines, QStringList{u"DrawLine 0 0 1 1"_qs});
}

void TestDrawPicture::colours_data()
{
    QTest::addColumn<QStringList>("style");
    QTest::addColumn<QStringList>("expected");

    // The place of the colour depends on the kind: value 5 for the outline of LIN and BOX, with a
    // box's fill in 6, value 6 for CIR and value 8 for TEX. "Colour default" at the end hands the
    // surface back in its own colour.
    QTest::newRow("a line in its colour")
        << QStringList{"LIN 3|0|0|1|1|#FF8000"}
        << QStringList{"Colour 255 128 0", "DrawLine 0 0 1 1", "Colour default"};
    // The fill has to come before the outline, or it would cover the inner part of the line.
    // FillBox carries its own colour and leaves the one set for lines untouched.
    QTest::newRow("a box filled, then outlined in its own colour")
        << QStringList{"BOX 3|0|0|10|10|#000080|#ffff00"}
        << QStringList{"Colour 0 0 128", "FillBox 0 0 10 10 255 255 0", "DrawBox 0 0 10 10", "Colour default"};
    // An empty value 5 sets no colour, so there is also none to give back and no Colour line
    // appears at all.
    QTest::newRow("a box filled, outline in the surface's colour")
        << QStringList{"BOX 3|0|0|10|10||#102030"} << QStringList{"FillBox 0 0 10 10 16 32 48", "DrawBox 0 0 10 10"};
    QTest::newRow("a circle's colour is value 6, after its end angle")
        << QStringList{"CIR 3|0|0|5|0|0|#00FF00"} << QStringList{"Colour 0 255 0", "DrawArc 0 0 5 0 0", "Colour default"};
    // Only a value of the right form in the right place counts as a colour. Anything else there is
    // ignored without an error, so styles holding leftovers still draw in the surface's colour.
    QTest::newRow("values carried over from other lines are no colours")
        << QStringList{"LIN 3|0|0|1|1|0|0|{SUB}|2676x260", "BOX 3|0|0|2|2|-1|0", "CIR 3|0|0|5|0|0|abc"}
        << QStringList{"DrawLine 0 0 1 1", "DrawBox 0 0 2 2", "DrawArc 0 0 5 0 0"};
    // #FF0000 and #ff0000 are one colour, since the values are compared and not their spelling.
    // The line without a colour must bring back the default, or it would be drawn in the red of
    // the line before it.
    QTest::newRow("the colour is set once for elements of one colour and again where it changes")
        << QStringList{"LIN 3|0|0|1|1|#FF0000", "LIN 3|0|0|2|2|#ff0000", "LIN 3|0|0|3|3", "LIN 3|0|0|4|4|#0000FF"}
        << QStringList{"Colour 255 0 0", "DrawLine 0 0 1 1", "DrawLine 0 0 2 2", "Colour default",
                       "DrawLine 0 0 3 3", "Colour 0 0 255", "DrawLine 0 0 4 4", "Colour default"};
    QTest::newRow("a text in the colour after its box")
        << QStringList{"TEX 3|0|0|-1|10|0|0|{TIT}|#204080"}
        << QStringList{"Colour 32 64 128", "FontSize 10", "FontName \"ＭＳ Ｐゴシック\"", "FontBold 0", "FontItalic 0",
                       "CurrentX 0", "CurrentY 0", "PrintLine \"Abc\"", "Colour default"};
    // A colour is "#" and exactly six hexadecimal digits.
    QTest::newRow("colour words and short forms are no colours")
        << QStringList{"LIN 3|0|0|1|1|red", "LIN 3|0|0|2|2|#F00", "LIN 3|0|0|3|3|#GG0000"}
        << QStringList{"DrawLine 0 0 1 1", "DrawLine 0 0 2 2", "DrawLine 0 0 3 3"};
}

void TestDrawPicture::colours()
{
    QFETCH(QStringList, style);
    QFETCH(QStringList, expected);
    DrawResult result;
    const QStringList lines = Trace(style, LabelPictures{}, &result);
    QVERIFY2(result.Ok, qPrintable(result.Reason));
    QCOMPARE(lines, expected);
}

// A label that stops at a broken element gives the surface its own colour back too: the next
// label of a sheet draws on the same surface.
void TestDrawPicture::colourGivenBackAfterTheLabel()
{
    // The second line has a bad corner and asks for the same red, so no second Colour line is
    // expected. The colour must be given back on the failing path as well as at the normal end.
    DrawResult result;
    const QStringList lines = Trace({"LIN 3|0|0|1|1|#FF0000", "LIN 3|x|0|1|1|#FF0000"}, LabelPictures{}, &result);
    QVERIFY(!result.Ok);
    QCOMPARE(lines, (QStringList{"Colour 255 0 0", "DrawLine 0 0 1 1", "Colour default"}));
}

void TestDrawPicture::textColourKeepsTheBox()
{
    // For a text, value 8 holds the box, the colour or both with a blank between them. Without the
    // blank, as in "2676x300#204080", no colour is read.
    QCOMPARE(TextBoxPart(u"2676x300 #204080"_qs), u"2676x300"_qs);
    QCOMPARE(TextColourPart(u"2676x300 #204080"_qs), (Rgb{32, 64, 128}));
    QCOMPARE(TextBoxPart(u"#204080"_qs), QString());
    QCOMPARE(TextBoxPart(u"2676x300"_qs), u"2676x300"_qs);
    QVERIFY(!TextColourPart(u"2676x300#204080"_qs));
    StyleElement text;
    text.Kind = Kind_TEX;
    text.Values[8] = QStringLiteral("1500x260");
    // Setting a colour adds it after the box, each channel as two digits, so 1, 2, 3 becomes
    // #010203. Clearing it takes the blank away too and leaves the box as it was written.
    SetLineColour(text, Rgb{1, 2, 3});
    QCOMPARE(text.Values[8], u"1500x260 #010203"_qs);
    SetLineColour(text, std::nullopt);
    QCOMPARE(text.Values[8], u"1500x260"_qs);
    // The box still shrinks the text as before.
    RecordingSurface surface;
    const QString longTitle = QString(40, u'W');
    LabelTexts texts;
    texts[Field_Title] = longTitle;
    const auto plain = StyleOf({"TEX 3|0|0|-1|10|0|0|{TIT}|1000"});
    const auto coloured = StyleOf({"TEX 3|0|0|-1|10|0|0|{TIT}|1000 #FF0000"});
    DrawLabel(texts, surface, 1.0f, 0, 0, *plain, Mode_Sticker);
    const QStringList plainLines = surface.Lines();
    // The surface keeps adding to its lines, so the first trace is copied and the surface cleared
    // before the second label is drawn on it.
    surface.Clear();
    DrawLabel(texts, surface, 1.0f, 0, 0, *coloured, Mode_Sticker);
    QStringList colouredLines = surface.Lines();
    // With the two colour lines taken off the ends, the rest must match the uncoloured text call
    // for call, font sizes included.
    QCOMPARE(colouredLines.takeFirst(), u"Colour 255 0 0"_qs);
    QCOMPARE(colouredLines.takeLast(), u"Colour default"_qs);
    QCOMPARE(colouredLines, plainLines);
    // Shows that the box had an effect: 40 times "W" is not printed whole on one line. Without
    // this check, two traces that both ignored the box would also be equal.
    QVERIFY(!plainLines.contains(u"PrintLine \""_qs + longTitle + u'"'));
}

// Covers of one colour, two colours and a real photograph: the background is the colour that
// covers most of the picture, and the text reads on it.
void TestDrawPicture::contrast_data()
{
    QTest::addColumn<QByteArray>("cover");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<bool>("darkText");

    QTest::newRow("white cover: white background, dark text") << PngBytes(64, 64, Qt::white) << 255 << 255 << 255 << true;
    QTest::newRow("black cover: black background, light text") << PngBytes(64, 64, Qt::black) << 0 << 0 << 0 << false;
    QTest::newRow("navy cover: light text") << PngBytes(64, 64, QColor(0, 0, 128)) << 0 << 0 << 128 << false;
    QTest::newRow("yellow cover: dark text") << PngBytes(64, 64, QColor(255, 255, 0)) << 255 << 255 << 0 << true;
    // By the WCAG luminance formula white on this grey reaches about 4.48 and black about 4.69. Of
    // the two, only black passes the 4.5 asked for in contrast(), so a small change in the
    // calculation shows up here first.
    QTest::newRow("mid grey, where the two ends are nearly alike")
        << PngBytes(64, 64, QColor(119, 119, 119)) << 119 << 119 << 119 << true;
    // The second colour given to PngBytes fills a quarter of the picture. The background expected
    // is exactly the red of the larger part, not a blend of the two.
    QTest::newRow("three quarters red beats a quarter blue")
        << PngBytes(64, 64, QColor(200, 0, 0), QColor(0, 0, 255)) << 200 << 0 << 0 << false;
}

void TestDrawPicture::contrast()
{
    QFETCH(QByteArray, cover);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(bool, darkText);
    const Picture picture(cover);
    const std::optional<CoverColours> colours = ColoursOfCover(picture.Image());
    QVERIFY(colours);
    QCOMPARE(colours->Background, (Rgb{red, green, blue}));
    // 4.5 is the contrast WCAG asks for with text of normal size. On failure the message shows
    // both colours.
    QVERIFY2(ContrastRatio(colours->Background, colours->Text) >= 4.5,
             qPrintable(ColourText(colours->Text) + u" on "_qs + ColourText(colours->Background)));
    // Dark means that the text's channels add up to less than the background's. This leaves the
    // exact text colour open and checks just the side it lies on.
    const bool dark = colours->Text.Red + colours->Text.Green + colours->Text.Blue <
                      colours->Background.Red + colours->Background.Green + colours->Background.Blue;
    QCOMPARE(dark, darkText);
}

void TestDrawPicture::coverColoursApplied()
{
    const Picture real(RealCoverBytes());
    QVERIFY(!real.Image().isNull());
    const std::optional<CoverColours> colours = ColoursOfCover(real.Image());
    QVERIFY(colours);
    QVERIFY(ContrastRatio(colours->Background, colours->Text) >= 4.5);
    // The background is a colour of the cover: some pixel of the photograph is close to it.
    const QImage small = real.Image().scaled(64, 64).convertToFormat(QImage::Format_RGB32);
    // Starts above the largest possible distance, 3 x 255 = 765, so the first pixel replaces it.
    int nearest = 1000;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            const QRgb p = small.pixel(x, y);
            nearest = std::min(nearest, std::abs(qRed(p) - colours->Background.Red) + std::abs(qGreen(p) - colours->Background.Green) +
                                            std::abs(qBlue(p) - colours->Background.Blue));
        }
    // The distance is summed over the three channels, so 24 allows for instance 8 in each.
    QVERIFY2(nearest <= 24, qPrintable(QString::number(nearest)));

    auto style = StyleOf({"BOX 3|0|0|100|100", "TEX 3|0|0|-1|0|0|0|{TIT}|900x200", "LIN 3|0|0|1|1", "PIC 3|0|0|9|9|0|0|0|"});
    ApplyCoverColours(*style, *colours);
    // The background becomes the fill of the box, and the text colour goes to the box's outline,
    // the text and the line, so all of them stand out from the fill.
    QCOMPARE(FillColourOf(style->Elements[0]), colours->Background);
    QCOMPARE(LineColourOf(style->Elements[0]), colours->Text);
    QCOMPARE(LineColourOf(style->Elements[1]), colours->Text);
    QCOMPARE(TextBoxPart(style->Elements[1].Values[8]), u"900x200"_qs);
    QCOMPARE(LineColourOf(style->Elements[2]), colours->Text);
    // In a picture value 5 is the fit and not a colour. Writing a colour there would make
    // DrawLabel refuse the element, so it must still be "0".
    QCOMPARE(style->Elements[3].Values[5], u"0"_qs);
}

// On a raster image the picture lands at its place and the filled box shows its colour; the
// rest of the preview stays in the window's colours.
void TestDrawPicture::previewShowsPictureAndFill()
{
    const QByteArray png = PngBytes(200, 100, QColor(255, 0, 0), QColor(0, 0, 255));
    const LabelPictures pictures{std::make_shared<const Picture>(png), QString()};
    // The box comes first because a picture covers what was drawn before it, and because a box
    // listed after a picture would not be drawn at all.
    auto style = StyleOf({"BOX 3|0|0|1440|1440||#00FF00", "PIC 3|0|0|1440|720|1|0|0|"});
    QImage image = NewPreviewImage(QSize(300, 300), 1.0, Qt::white);
    {
        QPainter painter(&image);
        PainterSurface surface(painter, ScreenDpi, Qt::black);
        QVERIFY(DrawLabel(LabelTexts{}, surface, 1.0f, 0, 0, *style, Mode_Sticker, pictures).Ok);
    }
    // 1440 twips are 96 pixels: the picture fills the top half, its left quarter blue, the rest red.
    QCOMPARE(QColor(image.pixel(20, 20)), QColor(0, 0, 255));
    // The picture is 96 x 48 pixels, so its blue quarter ends at x = 24 and (75, 20) lies well
    // inside the red. Below it, (48, 70) is in the part of the box left uncovered, and (200, 200)
    // is outside the box. The points keep away from the edges, where outline or smoothing could
    // change the colour.
    QCOMPARE(QColor(image.pixel(75, 20)), QColor(255, 0, 0));
    QCOMPARE(QColor(image.pixel(48, 70)), QColor(0, 255, 0));
    QCOMPARE(QColor(image.pixel(200, 200)), QColor(Qt::white));
}

// Creates the Qt application object before the tests run and passes them the command line. The moc
// file is included after it because the class with Q_OBJECT is declared in a source file and not
// in a header.
QTEST_MAIN(TestDrawPicture)
#include "test_drawpicture.moc"
