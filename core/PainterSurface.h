#pragma once
// The drawing surface over a QPainter that the caller has begun on a printer page (PDF
// included) or an image. Coordinates are twips of the device: the painter is scaled by
// dpi / 1440 for as long as the surface lives, and put back afterwards. Text is drawn in the
// device's own pixels, at the size in points the device can really set.
#include "core/DrawingSurface.h"

#include <QColor>
#include <QFont>
#include <QPen>
#include <QTransform>

class QPainter;
class QPaintDevice;

// Measures texts as a PainterSurface on the device would set them: the same face, the same
// size in the device's pixels. The command-line trace measures with a printer page's, so what
// it shows is what the page holds.
class DeviceTextMeasure {
public:
    // dpi as for the PainterSurface; the device is only asked for its own resolution.
    DeviceTextMeasure(const QPaintDevice* device, double dpi);
    TextExtent operator()(const TextFont& font, const QString& text) const;
    // The resolutions the measures depend on, as a text.
    QString Key() const;

private:
    const QPaintDevice* device_;
    double pixelsPerTwip_;
    double deviceDpi_;
};

// On paper one device pixel of a fine printer vanishes; a quarter point still shows as the
// thin line the styles were drawn with.
constexpr double PrinterLineTwips = 5.0;

class PainterSurface final : public DrawingSurface {
public:
    // dpi: device pixels per inch of the painter's coordinates (the printer's resolution, or
    // the logical dpi of an image, whatever its device pixel ratio). lineTwips 0 draws lines
    // one device pixel wide, as on the screen.
    PainterSurface(QPainter& painter, double dpi, const QColor& foreground, double lineTwips = 0.0);
    ~PainterSurface() override;
    PainterSurface(const PainterSurface&) = delete;
    PainterSurface& operator=(const PainterSurface&) = delete;

    void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void DrawBox(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void FillBox(float x1, float y1, float x2, float y2, Rgb colour) override;
    void DrawArc(std::int32_t cx, std::int32_t cy, std::int16_t radius, float start, float end) override;
    void SetCurrentX(double x) override { x_ = x; }
    void SetCurrentY(double y) override { y_ = y; }
    void SetFontName(const QString& name) override;
    void SetFontSize(float points) override;
    float FontSize() const override;
    void SetFontBold(bool on) override;
    void SetFontItalic(bool on) override;
    void PrintLine(const QString& text) override;
    TextExtent MeasureText(const TextFont& font, const QString& text) const override;
    QString MeasureKey() const override { return measure_.Key(); }
    void BeginTurn(std::int32_t x, std::int32_t y) override;
    void EndTurn() override;
    void SetColour(std::optional<Rgb> colour) override;
    void DrawImage(const PicturePlacement& at, const Picture& picture) override;

private:
    void FontChanged() { metricsValid_ = false; }
    void UpdateMetrics() const;

    QPainter& painter_;
    double pixelsPerTwip_;
    double deviceDpi_;
    DeviceTextMeasure measure_;
    bool raster_ = false;
    QTransform base_;
    QTransform twips_;
    // The transforms before the turn, put back by EndTurn.
    QTransform unturnedBase_;
    QTransform unturnedTwips_;
    bool turned_ = false;
    QPen pen_;
    QColor foreground_;
    QFont font_;
    float points_ = 9.0f;
    mutable bool metricsValid_ = false;
    mutable float usedPoints_ = 9.0f;
    mutable double ascent_ = 0.0;      // device pixels
    mutable double lineSpacing_ = 0.0; // twips
    mutable QString fontKey_;
    double x_ = 0.0;
    double y_ = 0.0;
};

// The faces the label styles and forms name are Windows faces; these map them to the IPA
// faces with the same metrics, and set the application font when there is a GUI application.
void InstallFontSubstitutions();
