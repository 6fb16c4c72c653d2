#include "core/PainterSurface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr double TwipsPerPoint = 20.0;
constexpr double Pi = 3.14159265358979323846;
constexpr int FullCircle16 = 360 * 16;

// Fonts are sized in twips, the painter's unit, so that a 12-point text is 12 points on
// paper whatever the device's resolution. A size the font cannot take becomes one twip.
int TwipsOfPoints(float points)
{
    const double twips = static_cast<double>(points) * TwipsPerPoint;
    if (!(twips >= 1.0))
        return 1;
    return static_cast<int>(std::lround(std::min(twips, 1.0e7)));
}

QRectF Corners(double x1, double y1, double x2, double y2)
{
    return QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
}

}  // namespace

PainterSurface::PainterSurface(QPainter& painter, double dpi, const QColor& foreground, double lineTwips)
    : painter_(painter)
{
    painter_.save();
    painter_.scale(dpi / 1440.0, dpi / 1440.0);
    painter_.setBackgroundMode(Qt::TransparentMode);
    pen_ = QPen(foreground, lineTwips, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen_.setCosmetic(lineTwips <= 0.0);
    painter_.setPen(pen_);
    painter_.setBrush(Qt::NoBrush);
    font_.setPixelSize(TwipsOfPoints(9.0f));
}

PainterSurface::~PainterSurface() { painter_.restore(); }

void PainterSurface::DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterSurface::DrawBox(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    painter_.drawRect(Corners(x1, y1, x2, y2));
}

void PainterSurface::FillBox(float x1, float y1, float x2, float y2, Rgb colour)
{
    painter_.fillRect(Corners(x1, y1, x2, y2), QColor(colour.Red, colour.Green, colour.Blue));
}

void PainterSurface::DrawArc(std::int32_t cx, std::int32_t cy, std::int16_t radius, float start, float end)
{
    // A negative angle stands for its absolute value plus a radius line to that end.
    const double a = std::fabs(static_cast<double>(start));
    const double b = std::fabs(static_cast<double>(end));
    double span = b - a;
    if (span < 0.0)
        span += 2.0 * Pi;
    const int start16 = static_cast<int>(std::lround(a * 180.0 / Pi * 16.0));
    const int span16 = a == b ? FullCircle16 : static_cast<int>(std::lround(span * 180.0 / Pi * 16.0));
    const double r = radius;
    const QPointF centre(cx, cy);
    // Qt's angles run counter-clockwise from three o'clock as seen on the page, like the
    // styles' angles; a y-down page makes up the negative sine.
    painter_.drawArc(QRectF(cx - r, cy - r, 2.0 * r, 2.0 * r), start16, span16);
    if (start < 0.0f)
        painter_.drawLine(centre, centre + QPointF(r * std::cos(a), -r * std::sin(a)));
    if (end < 0.0f)
        painter_.drawLine(centre, centre + QPointF(r * std::cos(b), -r * std::sin(b)));
}

void PainterSurface::SetFontName(const QString& name)
{
    font_.setFamily(name);
    FontChanged();
}

void PainterSurface::SetFontSize(float points)
{
    font_.setPixelSize(TwipsOfPoints(points));
    FontChanged();
}

float PainterSurface::FontSize() const
{
    return static_cast<float>(font_.pixelSize() / TwipsPerPoint);
}

void PainterSurface::SetFontBold(bool on)
{
    font_.setBold(on);
    FontChanged();
}

void PainterSurface::SetFontItalic(bool on)
{
    font_.setItalic(on);
    FontChanged();
}

void PainterSurface::PrintLine(const QString& text)
{
    if (!metricsValid_) {
        painter_.setFont(font_);
        const QFontMetricsF metrics(font_);
        ascent_ = metrics.ascent();
        lineSpacing_ = metrics.lineSpacing();
        metricsValid_ = true;
    }
    if (!text.isEmpty())
        painter_.drawText(QPointF(x_, y_ + ascent_), text);
    x_ = 0.0;
    y_ += lineSpacing_;
}
