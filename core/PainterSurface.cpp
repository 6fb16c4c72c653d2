#include "core/PainterSurface.h"

#include "core/Picture.h"
#include "core/Units.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QStaticText>
#include <algorithm>
#include <cmath>

namespace {

constexpr double PointsPerInch = 72.0;
constexpr double Pi = 3.14159265358979323846;
constexpr int FullCircle16 = 360 * 16;

// The sizes a surface takes: whole twips from one twip up to far beyond any label.
float UsableSize(float points)
{
    const double twips = static_cast<double>(points) * 20.0;
    if (!(twips >= 1.0))
        return 0.05f;
    return static_cast<float>(std::round(std::min(twips, 1.0e6)) / 20.0);
}

// Shaping a text costs more than drawing it, and the preview draws the same texts again at
// every change of style or magnification: the raster images keep the shaped texts of the last
// redraws. The user-interface thread is the only one that draws.
QStaticText& ShapedText(const QFont& font, const QString& fontKey, const QString& text)
{
    static QHash<QString, QStaticText> cache;
    constexpr qsizetype Capacity = 4096;
    const QString key = fontKey + text;
    auto it = cache.find(key);
    if (it == cache.end()) {
        if (cache.size() >= Capacity)
            cache.clear();
        QStaticText shaped(text);
        shaped.setTextFormat(Qt::PlainText);
        shaped.prepare(QTransform(), font);
        it = cache.insert(key, shaped);
    }
    return *it;
}

// What a text measures is asked for again at every redraw, and for every size tried while a
// text is fitted to its box.
struct MeasureKey {
    QString Name;
    QString Text;
    float Points = 0.0f;
    bool Bold = false;
    bool Italic = false;
    double PixelsPerTwip = 0.0;
    double DeviceDpi = 0.0;
    bool operator==(const MeasureKey&) const = default;
};

size_t qHash(const MeasureKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.Name, k.Text, k.Points, k.Bold, k.Italic, k.PixelsPerTwip, k.DeviceDpi);
}

// The font a surface sets for these settings: Qt turns points into pixels at the device's own
// dpi, the surface's dpi may differ from it (a preview image knows nothing of the screen), and
// the surface's dpi is what counts.
void SetSurfaceSize(QFont& font, float usablePoints, double pixelsPerTwip, double deviceDpi)
{
    font.setPointSizeF(static_cast<double>(usablePoints) * pixelsPerTwip * TwipsPerInch / deviceDpi);
}

double DeviceDpiOf(const QPaintDevice* device, double dpi)
{
    return device && device->logicalDpiY() > 0 ? device->logicalDpiY() : dpi;
}

QRectF Corners(double x1, double y1, double x2, double y2)
{
    return QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
}

}  // namespace

DeviceTextMeasure::DeviceTextMeasure(const QPaintDevice* device, double dpi)
    : device_(device), pixelsPerTwip_(dpi / TwipsPerInch), deviceDpi_(DeviceDpiOf(device, dpi))
{
}

TextExtent DeviceTextMeasure::operator()(const TextFont& font, const QString& text) const
{
    static QHash<MeasureKey, TextExtent> cache;
    constexpr qsizetype Capacity = 8192;
    MeasureKey key{font.Name, text, UsableSize(font.Points), font.Bold, font.Italic, pixelsPerTwip_, deviceDpi_};
    const auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    QFont f;
    f.setFamily(font.Name);
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    SetSurfaceSize(f, key.Points, pixelsPerTwip_, deviceDpi_);
    const QFontMetricsF metrics(device_ ? QFont(f, device_) : f);
    const TextExtent extent{metrics.horizontalAdvance(text) / pixelsPerTwip_,
                            (metrics.ascent() + metrics.descent()) / pixelsPerTwip_};
    if (cache.size() >= Capacity)
        cache.clear();
    cache.insert(std::move(key), extent);
    return extent;
}

QString DeviceTextMeasure::Key() const
{
    return QStringLiteral("%1/%2").arg(pixelsPerTwip_, 0, 'g', 17).arg(deviceDpi_, 0, 'g', 17);
}

PainterSurface::PainterSurface(QPainter& painter, double dpi, const QColor& foreground, double lineTwips)
    : painter_(painter), pixelsPerTwip_(dpi / TwipsPerInch), deviceDpi_(DeviceDpiOf(painter.device(), dpi)),
      measure_(painter.device(), dpi)
{
    painter_.save();
    base_ = painter_.worldTransform();
    painter_.scale(pixelsPerTwip_, pixelsPerTwip_);
    twips_ = painter_.worldTransform();
    const QPaintEngine* engine = painter_.paintEngine();
    raster_ = engine && engine->type() == QPaintEngine::Raster;
    painter_.setBackgroundMode(Qt::TransparentMode);
    foreground_ = foreground;
    pen_ = QPen(foreground, lineTwips, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen_.setCosmetic(lineTwips <= 0.0);
    painter_.setPen(pen_);
    painter_.setBrush(Qt::NoBrush);
    SetFontSize(9.0f);
}

PainterSurface::~PainterSurface() { painter_.restore(); }

// Both transforms turn: the twips one for lines and boxes, the device one for texts.
void PainterSurface::BeginTurn(std::int32_t x, std::int32_t y)
{
    if (turned_)
        EndTurn();
    unturnedBase_ = base_;
    unturnedTwips_ = twips_;
    const auto turn = [](double px, double py) { return QTransform().translate(px, py).rotate(90.0).translate(-px, -py); };
    twips_ = turn(x, y) * twips_;
    base_ = turn(x * pixelsPerTwip_, y * pixelsPerTwip_) * base_;
    painter_.setWorldTransform(twips_);
    turned_ = true;
}

void PainterSurface::EndTurn()
{
    if (!turned_)
        return;
    base_ = unturnedBase_;
    twips_ = unturnedTwips_;
    painter_.setWorldTransform(twips_);
    turned_ = false;
}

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
    // styles' angles; on a page whose y grows downwards the sine goes up.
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
    points_ = UsableSize(points);
    SetSurfaceSize(font_, points_, pixelsPerTwip_, deviceDpi_);
    FontChanged();
}

float PainterSurface::FontSize() const
{
    UpdateMetrics();
    return usedPoints_;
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

// A screen font comes in whole pixels: 8 points at 96 dpi are 11 pixels, 8.25 points.
void PainterSurface::UpdateMetrics() const
{
    if (metricsValid_)
        return;
    const QFont deviceFont(font_, painter_.device());
    const double pixels = QFontInfo(deviceFont).pixelSize();
    const double dpi = pixelsPerTwip_ * TwipsPerInch;
    usedPoints_ = pixels > 0 ? static_cast<float>(pixels * PointsPerInch / dpi) : points_;
    const QFontMetricsF metrics(deviceFont);
    if (raster_)
        fontKey_ = font_.key() + QChar(0x1F);
    ascent_ = metrics.ascent();
    lineSpacing_ = metrics.lineSpacing() / pixelsPerTwip_;
    metricsValid_ = true;
}

TextExtent PainterSurface::MeasureText(const TextFont& font, const QString& text) const
{
    return measure_(font, text);
}

// Text goes on in the device's pixels: glyphs drawn under the twips scale would be rendered at
// sizes of hundreds of pixels and scaled down, which loses the emboldening of faces without a
// bold cut.
void PainterSurface::PrintLine(const QString& text)
{
    UpdateMetrics();
    if (!text.isEmpty()) {
        painter_.setWorldTransform(base_);
        painter_.setFont(font_);
        if (raster_)
            painter_.drawStaticText(QPointF(x_ * pixelsPerTwip_, y_ * pixelsPerTwip_), ShapedText(font_, fontKey_, text));
        else
            painter_.drawText(QPointF(x_ * pixelsPerTwip_, y_ * pixelsPerTwip_ + ascent_), text);
        painter_.setWorldTransform(twips_);
    }
    x_ = 0.0;
    y_ += lineSpacing_;
}

void PainterSurface::SetColour(std::optional<Rgb> colour)
{
    pen_.setColor(colour ? QColor(colour->Red, colour->Green, colour->Blue) : foreground_);
    painter_.setPen(pen_);
}

// Paper and PDF get the picture's own pixels up to 600 dpi at the size it is printed: more
// than the eye or any label printer resolves, and a 3000-pixel cover on a 3 cm face would
// otherwise make every page tens of megabytes. A screen or image gets exactly its pixels,
// scaled once and kept by the picture, so a redraw only copies them.
void PainterSurface::DrawImage(const PicturePlacement& at, const Picture& picture)
{
    constexpr double PrintedDpi = 600.0;
    const QSize pixels = picture.Pixels();
    const QRectF box = Corners(at.Box[0], at.Box[1], at.Box[2], at.Box[3]);
    const QRectF frame = Corners(at.Frame[0], at.Frame[1], at.Frame[2], at.Frame[3]);
    if (pixels.isEmpty() || frame.isEmpty())
        return;
    const QRectF visible = box.intersected(frame);
    if (visible.isEmpty())
        return;
    const double perTwipX = pixels.width() / frame.width();
    const double perTwipY = pixels.height() / frame.height();
    const QRect source = QRectF((visible.left() - frame.left()) * perTwipX, (visible.top() - frame.top()) * perTwipY,
                                visible.width() * perTwipX, visible.height() * perTwipY)
                             .toRect()
                             .intersected(QRect(QPoint(0, 0), pixels));
    if (source.isEmpty())
        return;
    if (raster_) {
        const double ratio = painter_.device() ? painter_.device()->devicePixelRatio() : 1.0;
        const QRectF device(visible.left() * pixelsPerTwip_, visible.top() * pixelsPerTwip_,
                            visible.width() * pixelsPerTwip_, visible.height() * pixelsPerTwip_);
        const QSize size(std::max(1, static_cast<int>(std::lround(device.width() * ratio))),
                         std::max(1, static_cast<int>(std::lround(device.height() * ratio))));
        QImage image = picture.Scaled(source, size);
        if (image.isNull())
            return;
        image.setDevicePixelRatio(ratio);
        painter_.setWorldTransform(base_);
        painter_.drawImage(device.topLeft(), image);
        painter_.setWorldTransform(twips_);
        return;
    }
    const double most = std::min({1.0, visible.width() / TwipsPerInch * PrintedDpi / source.width(),
                                  visible.height() / TwipsPerInch * PrintedDpi / source.height()});
    const QSize size(std::max(1, static_cast<int>(std::lround(source.width() * most))),
                     std::max(1, static_cast<int>(std::lround(source.height() * most))));
    const QImage image = picture.Scaled(source, size);
    if (!image.isNull())
        painter_.drawImage(visible, image);
}

void InstallFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("IPAPMincho"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho"));
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setFont(QFont(QStringLiteral("IPAPGothic"), 9));
}
