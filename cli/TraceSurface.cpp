/*
 * Turns each drawing call into its name and its arguments, separated by blanks, and hands the
 * result to Write, which ends the line. Numbers are joined by Line, while texts pass through
 * JsonString. Nothing is drawn, and of the drawing state only the font size is kept.
 */
#include "cli/TraceSurface.h"

#include "cli/CliJson.h"

#include <QIODevice>

namespace {

// Appends the numbers from left to right, each after a blank. The pack keeps each argument's type,
// so a float reaches ShortestNumber without being widened to double.
template <typename... Numbers>
QByteArray Line(const char* call, Numbers... numbers)
{
    QByteArray line(call);
    ((line += ' ', line += ShortestNumber(numbers)), ...);
    return line;
}

}  // namespace

void TraceSurface::Write(const QByteArray& line)
{
    out_.write(line);
    out_.write("\n", 1);
}

void TraceSurface::DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    Write(Line("DrawLine", std::int64_t{x1}, std::int64_t{y1}, std::int64_t{x2}, std::int64_t{y2}));
}

void TraceSurface::DrawBox(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    Write(Line("DrawBox", std::int64_t{x1}, std::int64_t{y1}, std::int64_t{x2}, std::int64_t{y2}));
}

void TraceSurface::FillBox(float x1, float y1, float x2, float y2, Rgb colour)
{
    // The corners stay fractional; the colour follows them as three integers, red first.
    Write(Line("FillBox", x1, y1, x2, y2, std::int64_t{colour.Red}, std::int64_t{colour.Green},
               std::int64_t{colour.Blue}));
}

void TraceSurface::DrawArc(std::int32_t cx, std::int32_t cy, std::int16_t radius, float start, float end)
{
    Write(Line("DrawArc", std::int64_t{cx}, std::int64_t{cy}, std::int64_t{radius}, start, end));
}

// The trace names the property set, without "Set", as the font calls below do too.
void TraceSurface::SetCurrentX(double x) { Write(Line("CurrentX", x)); }
void TraceSurface::SetCurrentY(double y) { Write(Line("CurrentY", y)); }
void TraceSurface::SetFontName(const QString& name) { Write("FontName " + JsonString(name)); }

void TraceSurface::SetFontSize(float points)
{
    size_ = points;
    Write(Line("FontSize", points));
}

void TraceSurface::SetFontBold(bool on) { Write(on ? "FontBold 1" : "FontBold 0"); }
void TraceSurface::SetFontItalic(bool on) { Write(on ? "FontItalic 1" : "FontItalic 0"); }
void TraceSurface::PrintLine(const QString& text) { Write("PrintLine " + JsonString(text)); }
