/*
 * Keeps drawing calls as data and writes them out as lines of text. Each drawing or setting method
 * fills a fresh SurfaceCall, whose unused fields keep their defaults, and appends it to Calls;
 * CallLine later reads back the fields that belong to the operation, so both sides must agree on
 * which those are. Reading the font size and measuring a text answer the caller without adding a
 * call.
 */
#include "core/RecordingSurface.h"

#include "core/Picture.h"

#include <charconv>

namespace {

// Without a precision, to_chars gives the fewest digits that read back to the same value of T,
// whatever the locale. The type matters: 0.1f as a float gives 0.1, but widened to double first it
// would give 0.10000000149011612.
template <typename T>
QString Shortest(T value)
{
    // More room than the shortest form of a double needs (24 characters at most), so the error
    // code is not looked at.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

// Puts a space before each part, the first included, so the operation names in front of it end
// without one.
QString Numbers(std::initializer_list<QString> parts)
{
    QString line;
    for (const QString& p : parts) {
        line += u' ';
        line += p;
    }
    return line;
}

}  // namespace

QString JsonString(const QString& text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"': out += QStringLiteral("\\\""); break;
        case u'\\': out += QStringLiteral("\\\\"); break;
        case u'\b': out += QStringLiteral("\\b"); break;
        case u'\f': out += QStringLiteral("\\f"); break;
        case u'\n': out += QStringLiteral("\\n"); break;
        case u'\r': out += QStringLiteral("\\r"); break;
        case u'\t': out += QStringLiteral("\\t"); break;
        default:
            // The remaining control characters have no short escape and get four hexadecimal
            // digits, padded with zeros: U+001B ends in 001b.
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += u'"';
    return out;
}

QString CallLine(const SurfaceCall& c)
{
    const auto& i = c.Int;
    const auto& r = c.Real;
    switch (c.Op) {
    case SurfaceOp::FillBox:
        return QStringLiteral("FillBox") +
               Numbers({Shortest(r[0]), Shortest(r[1]), Shortest(r[2]), Shortest(r[3]),
                        Shortest(c.Colour.Red), Shortest(c.Colour.Green), Shortest(c.Colour.Blue)});
    case SurfaceOp::DrawLine:
        return QStringLiteral("DrawLine") + Numbers({Shortest(i[0]), Shortest(i[1]), Shortest(i[2]), Shortest(i[3])});
    case SurfaceOp::DrawBox:
        return QStringLiteral("DrawBox") + Numbers({Shortest(i[0]), Shortest(i[1]), Shortest(i[2]), Shortest(i[3])});
    case SurfaceOp::DrawArc:
        return QStringLiteral("DrawArc") +
               Numbers({Shortest(i[0]), Shortest(i[1]), Shortest(i[2]), Shortest(r[0]), Shortest(r[1])});
    case SurfaceOp::CurrentX: return QStringLiteral("CurrentX ") + Shortest(c.Position);
    case SurfaceOp::CurrentY: return QStringLiteral("CurrentY ") + Shortest(c.Position);
    case SurfaceOp::FontName: return QStringLiteral("FontName ") + JsonString(c.Text);
    case SurfaceOp::FontSize: return QStringLiteral("FontSize ") + Shortest(r[0]);
    case SurfaceOp::FontBold: return QStringLiteral("FontBold ") + (c.On ? u'1' : u'0');
    case SurfaceOp::FontItalic: return QStringLiteral("FontItalic ") + (c.On ? u'1' : u'0');
    case SurfaceOp::PrintLine: return QStringLiteral("PrintLine ") + JsonString(c.Text);
    case SurfaceOp::Turn: return QStringLiteral("Turn") + Numbers({Shortest(i[0]), Shortest(i[1])});
    case SurfaceOp::EndTurn: return QStringLiteral("EndTurn");
    case SurfaceOp::Colour:
        if (!c.On)
            return QStringLiteral("Colour default");
        return QStringLiteral("Colour") + Numbers({Shortest(c.Colour.Red), Shortest(c.Colour.Green), Shortest(c.Colour.Blue)});
    // The hash is hexadecimal and needs no quoting. The box stays in the call and is not written,
    // so placements that differ in the box alone give the same line.
    case SurfaceOp::DrawImage:
        return QStringLiteral("DrawImage") +
               Numbers({Shortest(i[0]), Shortest(i[1]), Shortest(i[2]), Shortest(i[3]),
                        c.On ? QStringLiteral("contain") : QStringLiteral("cover"), c.Text});
    }
    return QString();
}

QStringList RecordingSurface::Lines() const
{
    QStringList lines;
    lines.reserve(Calls.size());
    for (const SurfaceCall& c : Calls)
        lines.append(CallLine(c));
    return lines;
}

// Calls up to EndTurn keep the coordinates they were given; nothing is turned here, the two
// entries just bracket them.
void RecordingSurface::BeginTurn(std::int32_t x, std::int32_t y)
{
    SurfaceCall c;
    c.Op = SurfaceOp::Turn;
    c.Int = {x, y, 0, 0};
    Calls.append(c);
}

void RecordingSurface::EndTurn()
{
    SurfaceCall c;
    c.Op = SurfaceOp::EndTurn;
    Calls.append(c);
}

void RecordingSurface::DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    SurfaceCall c;
    c.Op = SurfaceOp::DrawLine;
    c.Int = {x1, y1, x2, y2};
    Calls.append(c);
}

void RecordingSurface::DrawBox(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    SurfaceCall c;
    c.Op = SurfaceOp::DrawBox;
    c.Int = {x1, y1, x2, y2};
    Calls.append(c);
}

void RecordingSurface::FillBox(float x1, float y1, float x2, float y2, Rgb colour)
{
    SurfaceCall c;
    c.Op = SurfaceOp::FillBox;
    c.Real = {x1, y1, x2, y2};
    c.Colour = colour;
    Calls.append(c);
}

void RecordingSurface::DrawArc(std::int32_t cx, std::int32_t cy, std::int16_t radius, float start, float end)
{
    SurfaceCall c;
    c.Op = SurfaceOp::DrawArc;
    // The 16-bit radius widens to share Int with the centre; the angles are fractions and go into
    // Real.
    c.Int = {cx, cy, radius, 0};
    c.Real = {start, end, 0.0f, 0.0f};
    Calls.append(c);
}

void RecordingSurface::SetCurrentX(double x)
{
    SurfaceCall c;
    c.Op = SurfaceOp::CurrentX;
    c.Position = x;
    Calls.append(c);
}

void RecordingSurface::SetCurrentY(double y)
{
    SurfaceCall c;
    c.Op = SurfaceOp::CurrentY;
    c.Position = y;
    Calls.append(c);
}

void RecordingSurface::SetFontName(const QString& name)
{
    SurfaceCall c;
    c.Op = SurfaceOp::FontName;
    c.Text = name;
    Calls.append(c);
}

void RecordingSurface::SetFontSize(float points)
{
    SurfaceCall c;
    c.Op = SurfaceOp::FontSize;
    c.Real[0] = points;
    Calls.append(c);
    // The call keeps the size asked for, while size_ holds what the device is said to offer: with
    // a rule that rounds down to whole points, 10.5 is recorded and FontSize() then returns 10.
    size_ = SizeRule ? SizeRule(points) : points;
}

float RecordingSurface::FontSize() const
{
    // Reads leave no entry in Calls; this counter, mutable because the method is const, is their
    // only trace.
    ++FontSizeReads;
    return size_;
}

void RecordingSurface::SetFontBold(bool on)
{
    SurfaceCall c;
    c.Op = SurfaceOp::FontBold;
    c.On = on;
    Calls.append(c);
}

void RecordingSurface::SetFontItalic(bool on)
{
    SurfaceCall c;
    c.Op = SurfaceOp::FontItalic;
    c.On = on;
    Calls.append(c);
}

void RecordingSurface::PrintLine(const QString& text)
{
    SurfaceCall c;
    c.Op = SurfaceOp::PrintLine;
    c.Text = text;
    Calls.append(c);
}

// Not recorded, so the trace does not change with how often the drawing code measures.
TextExtent RecordingSurface::MeasureText(const TextFont& font, const QString& text) const
{
    return MeasureRule ? MeasureRule(font, text) : FixedPitchExtent(font, text);
}

void RecordingSurface::SetColour(std::optional<Rgb> colour)
{
    SurfaceCall c;
    c.Op = SurfaceOp::Colour;
    // On keeps "no colour set" apart from a set colour that happens to equal Rgb's default value.
    c.On = colour.has_value();
    c.Colour = colour.value_or(Rgb{});
    Calls.append(c);
}

void RecordingSurface::DrawImage(const PicturePlacement& at, const Picture& picture)
{
    SurfaceCall c;
    c.Op = SurfaceOp::DrawImage;
    c.Int = at.Frame;
    c.Box = at.Box;
    c.On = at.Fit == PictureFit::Contain;
    // The call holds the hash and no reference to the picture, so it stays usable after the
    // picture is gone.
    c.Text = picture.Sha256();
    Calls.append(c);
}
