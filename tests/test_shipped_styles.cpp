// Every style of the shipped library, drawn on the painter surface with the longest texts a
// label may carry: no text may run across a line, a box edge or a circle the style draws, nor
// out of the label it starts in.
#include "core/DrawLabel.h"
#include "core/PainterSurface.h"
#include "core/Preview.h"
#include "platform/FormGeometry.h"
#include "core/TrackTable.h"
#include "styles/StyleLibrary.h"
#include "tracks/CueSheet.h"
#include "tracks/TrackFill.h"

#include <QBuffer>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPdfWriter>
#include <QtTest>
#include <cmath>
#include <memory>

namespace {

struct PrintedText {
    QString Text;
    QRectF Box;   // twips: the top-left corner where it was printed, and its measured extent
    double Points = 0.0;
};

struct Circle {
    QPointF Centre;
    double Radius = 0.0;
};

// Passes every call to the painter surface and keeps what the style drew: its lines and
// boxes, its circles, and each text with the rectangle it covers in the font really set.
class ProbeSurface final : public DrawingSurface {
public:
    explicit ProbeSurface(DrawingSurface& inner) : inner_(inner) {}

    QList<QLineF> Lines;
    QList<QRectF> Boxes;
    QList<Circle> Circles;
    QList<PrintedText> Texts;

    void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override
    {
        Lines.append(QLineF(x1, y1, x2, y2));
        inner_.DrawLine(x1, y1, x2, y2);
    }
    void DrawBox(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override
    {
        Boxes.append(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
        inner_.DrawBox(x1, y1, x2, y2);
    }
    void FillBox(float x1, float y1, float x2, float y2, Rgb colour) override { inner_.FillBox(x1, y1, x2, y2, colour); }
    void DrawArc(std::int32_t cx, std::int32_t cy, std::int16_t radius, float start, float end) override
    {
        Circles.append(Circle{QPointF(cx, cy), static_cast<double>(radius)});
        inner_.DrawArc(cx, cy, radius, start, end);
    }
    // Library styles are drawn unturned; a turn is for sheets only.
    void BeginTurn(std::int32_t x, std::int32_t y) override { inner_.BeginTurn(x, y); }
    void EndTurn() override { inner_.EndTurn(); }
    void SetCurrentX(double x) override { x_ = x; inner_.SetCurrentX(x); }
    void SetCurrentY(double y) override { y_ = y; inner_.SetCurrentY(y); }
    void SetFontName(const QString& name) override { font_.Name = name; inner_.SetFontName(name); }
    void SetFontSize(float points) override { font_.Points = points; inner_.SetFontSize(points); }
    float FontSize() const override { return inner_.FontSize(); }
    void SetFontBold(bool on) override { font_.Bold = on; inner_.SetFontBold(on); }
    void SetFontItalic(bool on) override { font_.Italic = on; inner_.SetFontItalic(on); }
    void PrintLine(const QString& text) override
    {
        if (!text.isEmpty()) {
            const TextExtent e = inner_.MeasureText(font_, text);
            Texts.append(PrintedText{text, QRectF(x_, y_, e.Width, e.Height), font_.Points});
        }
        inner_.PrintLine(text);
    }
    TextExtent MeasureText(const TextFont& font, const QString& text) const override
    {
        return inner_.MeasureText(font, text);
    }
    void SetColour(std::optional<Rgb> colour) override { inner_.SetColour(colour); }
    void DrawImage(const PicturePlacement& at, const Picture& picture) override
    {
        Pictures.append(QRectF(QPointF(at.Box[0], at.Box[1]), QPointF(at.Box[2], at.Box[3])));
        inner_.DrawImage(at, picture);
    }
    QList<QRectF> Pictures;

private:
    DrawingSurface& inner_;
    TextFont font_;
    double x_ = 0.0;
    double y_ = 0.0;
};

// Full-width characters, 1 em each in the proportional faces: kanji, with no narrow kana.
QString FullWidth(int n)
{
    static const QString kanji = QStringLiteral("東西南北春夏秋冬風林火山雪月花鳥海空雲雷電光影夢幻想曲舞踊讃歌");
    QString s;
    for (int i = 0; i < n; ++i)
        s += kanji[i % kanji.size()];
    return s;
}

LabelTexts WorstCase()
{
    LabelTexts t;
    t[Field_Title] = FullWidth(30);
    t[Field_SubTitle] = FullWidth(30);
    t[Field_Artist] = FullWidth(25);
    t[Field_Time] = QStringLiteral("74:59");
    t[Field_Source] = QStringLiteral("RADIO");
    QStringList tracks;
    for (int i = 0; i < 20; ++i)
        tracks.append(QStringLiteral("20 ") + FullWidth(25));
    for (int column = 0; column < 3; ++column)
        t[Field_Contents1 + column] = tracks.join(QStringLiteral("\r\n"));
    return t;
}

// A line crosses a text when it passes through the inside of the text's rectangle; touching
// its border is no crossing. Box edges are lines here too.
bool Crosses(const QLineF& line, const QRectF& r)
{
    const QRectF inside = r.adjusted(0.5, 0.5, -0.5, -0.5);
    if (inside.isEmpty())
        return false;
    // Clip the segment to the rectangle (Liang-Barsky).
    double t0 = 0.0;
    double t1 = 1.0;
    const double dx = line.dx();
    const double dy = line.dy();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {line.x1() - inside.left(), inside.right() - line.x1(), line.y1() - inside.top(),
                         inside.bottom() - line.y1()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
        } else {
            const double t = q[i] / p[i];
            if (p[i] < 0.0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
        }
    }
    return t0 < t1;
}

QList<QLineF> Edges(const QRectF& b)
{
    return {QLineF(b.topLeft(), b.topRight()), QLineF(b.topRight(), b.bottomRight()),
            QLineF(b.bottomRight(), b.bottomLeft()), QLineF(b.bottomLeft(), b.topLeft())};
}

// The circle's line runs through the rectangle when some of the rectangle lies nearer to the
// centre than the radius and some farther.
bool Crosses(const Circle& c, const QRectF& r)
{
    const double nx = std::clamp(c.Centre.x(), r.left(), r.right());
    const double ny = std::clamp(c.Centre.y(), r.top(), r.bottom());
    const double nearest = std::hypot(nx - c.Centre.x(), ny - c.Centre.y());
    double farthest = 0.0;
    for (const QPointF& p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        farthest = std::max(farthest, std::hypot(p.x() - c.Centre.x(), p.y() - c.Centre.y()));
    return nearest < c.Radius && farthest > c.Radius;
}

// The smallest box drawn that holds the point: the label outline the text belongs to.
const QRectF* OutlineOf(const QList<QRectF>& boxes, QPointF p)
{
    const QRectF* best = nullptr;
    for (const QRectF& b : boxes)
        if (b.contains(p) && (!best || b.width() * b.height() < best->width() * best->height()))
            best = &b;
    return best;
}

QString Where(const PrintedText& t)
{
    return QStringLiteral("\"%1\" at (%2, %3) %4 x %5 twips")
        .arg(t.Text)
        .arg(t.Box.left())
        .arg(t.Box.top())
        .arg(t.Box.width())
        .arg(t.Box.height());
}

// The header band of the plain-paper page lies outside every label: its texts are not the style's.
constexpr double HeaderBottom = 550.0;

// A label filled from one of the albums of tests/data/albums as the track import fills it,
// with the lengths of the tracks.
struct Album {
    LabelTexts Texts;
    TrackList Tracks;
};

Album AlbumOf(const QString& cue)
{
    Album album;
    const TrackReading reading = ReadCueSheet(QStringLiteral(KV_SOURCE_DIR "/tests/data/albums/") + cue);
    album.Tracks = reading.List;
    album.Texts[Field_Source] = QStringLiteral("CD");
    FillOptions options;
    options.Durations = true;
    const ImportedTexts imported = FillTexts(reading.List, options);
    for (int field = 0; field < LabelFieldCount; ++field)
        if (const std::optional<QString>& text = imported[static_cast<std::size_t>(field)])
            album.Texts[field] = *text;
    return album;
}

// A piece printed of the title: a row of it, or a line that starts with it (a spine's).
bool OfTitle(const QString& printed, const QString& title)
{
    QString piece = printed;
    if (piece.endsWith(u'…'))
        piece.chop(1);
    piece = piece.trimmed();
    return !piece.isEmpty() && (title.contains(piece) || piece.startsWith(title.left(8)));
}

bool UsesPlaceholder(const LabelStyle& style, const QString& name)
{
    for (int i = 0; i < style.ElementCount(); ++i)
        if (style.Elements[static_cast<std::size_t>(i)].Kind == Kind_TEX &&
            style.Elements[static_cast<std::size_t>(i)].Values[7].contains(name))
            return true;
    return false;
}

}  // namespace

class TestShippedStyles : public QObject {
    Q_OBJECT

    std::unique_ptr<StyleTable> table_ = std::make_unique<StyleTable>();

private slots:
    void initTestCase()
    {
        InstallFontSubstitutions();
        QVERIFY(LoadStyleLibrary(QStringLiteral(KV_SOURCE_DIR "/data/Kovrina.sty"), *table_));
        QVERIFY(table_->Count >= 1);
    }

    void worstCaseStaysInItsAreas_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("preview");
        QTest::addColumn<double>("fontSize");   // 0: the style's own
        for (int s = 1; s <= table_->Count; ++s) {
            const QString name = table_->Slots[static_cast<std::size_t>(s)].Name;
            QTest::newRow(qPrintable(QStringLiteral("%1 %2, PDF page").arg(s).arg(name))) << s << false << 0.0;
            QTest::newRow(qPrintable(QStringLiteral("%1 %2, preview at 80 %").arg(s).arg(name))) << s << true << 0.0;
            // The font the user may choose in the style chooser for the body texts.
            QTest::newRow(qPrintable(QStringLiteral("%1 %2, PDF page, chosen font 12").arg(s).arg(name)))
                << s << false << 12.0;
        }
    }

    void worstCaseStaysInItsAreas()
    {
        QFETCH(int, slot);
        QFETCH(bool, preview);
        QFETCH(double, fontSize);
        auto chosen = std::make_unique<LabelStyle>(table_->Slots[static_cast<std::size_t>(slot)]);
        if (fontSize > 0)
            chosen->Font.SetSize(fontSize);
        const LabelStyle& style = *chosen;
        const LabelTexts texts = WorstCase();

        QBuffer pdfBytes;
        QPdfWriter pdf(&pdfBytes);
        pdf.setResolution(1200);
        QImage image = NewPreviewImage(QSize(700, 500), 1.0, Qt::white);
        QPainter painter;
        if (preview)
            QVERIFY(painter.begin(&image));
        else
            QVERIFY(painter.begin(&pdf));
        const double dpi = preview ? 96.0 : 1200.0;
        const float scale = preview ? 0.8f : 1.0f;
        PainterSurface surface(painter, dpi, Qt::black, preview ? 0.0 : PrinterLineTwips);
        ProbeSurface drawn(surface);
        const DrawResult result = DrawLabel(texts, drawn, scale, 500, 1000, style, Mode_PlainPaper);
        QVERIFY2(result.Ok, qPrintable(result.Reason));

        QList<QLineF> lines = drawn.Lines;
        for (const QRectF& b : drawn.Boxes)
            lines += Edges(b);
        int checked = 0;
        for (const PrintedText& t : drawn.Texts) {
            if (t.Box.top() < HeaderBottom * scale)
                continue;
            ++checked;
            for (const QLineF& l : lines)
                QVERIFY2(!Crosses(l, t.Box), qPrintable(Where(t) + QStringLiteral(" crosses the line (%1, %2)-(%3, %4)")
                                                                     .arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2())));
            for (const Circle& c : drawn.Circles)
                QVERIFY2(!Crosses(c, t.Box), qPrintable(Where(t) + QStringLiteral(" crosses a circle")));
            const QRectF* outline = OutlineOf(drawn.Boxes, t.Box.topLeft());
            QVERIFY2(outline, qPrintable(Where(t) + QStringLiteral(" starts outside every label")));
            QVERIFY2(outline->contains(t.Box), qPrintable(Where(t) + QStringLiteral(" runs out of its label")));
        }
        QVERIFY2(checked > 0, "the style prints no text of the label");
    }

    // Three albums as the track import fills the label, lengths on, in every style: no length
    // is cut or left out, the title is not smaller than any other text of its label, and a
    // text is shortened only at its floor with no row of its box left.
    void realAlbumsFitEveryStyle_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("cue");
        for (int s = 1; s <= table_->Count; ++s) {
            const QString name = table_->Slots[static_cast<std::size_t>(s)].Name;
            QTest::newRow(qPrintable(QStringLiteral("%1 %2, 27 Japanese tracks with guests").arg(s).arg(name))) << s << u"tooi-machi.cue"_qs;
            QTest::newRow(qPrintable(QStringLiteral("%1 %2, 21-track double album").arg(s).arg(name))) << s << u"harbour-lights.cue"_qs;
            QTest::newRow(qPrintable(QStringLiteral("%1 %2, 25-character title, 60-character artist").arg(s).arg(name)))
                << s << u"carnival.cue"_qs;
        }
    }

    void realAlbumsFitEveryStyle()
    {
        QFETCH(int, slot);
        QFETCH(QString, cue);
        const LabelStyle& style = table_->Slots[static_cast<std::size_t>(slot)];
        const Album album = AlbumOf(cue);
        QVERIFY(album.Tracks.Tracks.size() >= 8);
        const QString title = album.Texts[Field_Title];
        QCOMPARE(title.isEmpty(), false);

        QBuffer pdfBytes;
        QPdfWriter pdf(&pdfBytes);
        pdf.setResolution(1200);
        QPainter painter;
        QVERIFY(painter.begin(&pdf));
        PainterSurface surface(painter, 1200.0, Qt::black, PrinterLineTwips);
        ProbeSurface drawn(surface);
        const DrawResult result = DrawLabel(album.Texts, drawn, 1.0f, 500, 1000, style, Mode_PlainPaper);
        QVERIFY2(result.Ok, qPrintable(result.Reason));

        // Every length of the track columns the style prints, and the total, printed whole: as
        // many pieces of each length as tracks have it, and no track left out.
        QMap<QString, int> lengths;
        for (int column = 0; column < 3; ++column) {
            if (!UsesPlaceholder(style, QStringLiteral("{LB%1}").arg(column + 1)))
                continue;
            for (const QString& line : album.Texts[Field_Contents1 + column].split(u"\r\n"_qs))
                if (const QString length = SplitTrackLine(line).Length; !length.isEmpty())
                    ++lengths[length];
        }
        QMap<QString, int> printed;
        for (const PrintedText& t : drawn.Texts)
            ++printed[t.Text];
        for (auto it = lengths.cbegin(); it != lengths.cend(); ++it)
            QVERIFY2(printed.value(it.key()) >= it.value(),
                     qPrintable(QStringLiteral("length %1: %2 tracks, %3 printed").arg(it.key()).arg(it.value()).arg(printed.value(it.key()))));
        for (const PrintedText& t : drawn.Texts)
            QVERIFY2(!t.Text.startsWith(TracksLeftOutText(1).left(3)), qPrintable(Where(t)));
        if (UsesPlaceholder(style, u"{TIM}"_qs)) {
            const QString time = album.Texts[Field_Time];
            const bool whole = std::any_of(drawn.Texts.begin(), drawn.Texts.end(), [&](const PrintedText& t) {
                return t.Text.endsWith(time) && !t.Text.contains(u'…');
            }) || std::any_of(drawn.Texts.begin(), drawn.Texts.end(), [&](const PrintedText& t) { return t.Text == time; });
            QVERIFY2(whole, qPrintable(u"the total "_qs + time + u" is not printed whole"_qs));
        }

        // The title is the largest text of each label it is printed on.
        QMap<const QRectF*, double> titleSize;
        QMap<const QRectF*, const PrintedText*> largestOther;
        for (const PrintedText& t : drawn.Texts) {
            if (t.Box.top() < HeaderBottom)
                continue;
            const QRectF* outline = OutlineOf(drawn.Boxes, t.Box.topLeft());
            QVERIFY2(outline, qPrintable(Where(t)));
            if (OfTitle(t.Text, title))
                titleSize[outline] = std::max(titleSize.value(outline), t.Points);
            else if (!largestOther.value(outline) || largestOther.value(outline)->Points < t.Points)
                largestOther[outline] = &t;
        }
        for (auto it = titleSize.cbegin(); it != titleSize.cend(); ++it)
            if (const PrintedText* other = largestOther.value(it.key()))
                QVERIFY2(it.value() + 1e-3 >= other->Points,
                         qPrintable(QStringLiteral("title at %1 pt, ").arg(it.value()) + Where(*other) +
                                    QStringLiteral(" at %1 pt").arg(other->Points)));

        // A cut text has reached its floor, and its box has no room for another row.
        for (const CutText& cut : result.Cuts) {
            const StyleElement& e = style.Elements[static_cast<std::size_t>(cut.Element)];
            const double own = e.Values[4].toDouble() > 0 ? e.Values[4].toDouble() : std::round(style.Font.Size);
            const double floor = std::min(own, std::max(own * 0.6, 4.0));
            const QRectF box = QRectF(QPointF(cut.X1, cut.Y1), QPointF(cut.X2, cut.Y2));
            double bottom = box.top();
            double points = 0.0;
            for (const PrintedText& t : drawn.Texts)
                if (box.adjusted(-1, -1, 1, 1).contains(t.Box.topLeft())) {
                    bottom = std::max(bottom, t.Box.bottom());
                    points = t.Points;
                }
            const QString at = QStringLiteral("element %1 of \"%2\"").arg(cut.Element).arg(e.Values[7]);
            QVERIFY2(std::abs(points - floor) < 0.051, qPrintable(at + QStringLiteral(" cut at %1 pt, floor %2").arg(points).arg(floor)));
            const double pitch = e.Values[3].toDouble() < 0 ? 20.0 * points : e.Values[3].toDouble() * points / own;
            QVERIFY2(bottom + pitch > box.bottom(), qPrintable(at + QStringLiteral(" cut with room left")));
        }
    }
};

QTEST_MAIN(TestShippedStyles)
#include "test_shipped_styles.moc"
