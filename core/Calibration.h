#pragma once
// The calibration of a printer: where its paper's corner lies from the corner of its
// printable area (the offsets), and how much longer or shorter it prints a length than it is
// meant (the scales). A point meant at p twips from the paper's corner is drawn at
// Offset + Scale * p from the printable area's corner. The sticker, the sheets and the
// calibration's cross all go through this one rule, so one calibration with the cross serves
// them all, on a printer with margins and on one without.
#include "core/DrawingSurface.h"
#include "core/LabelModel.h"

#include <QString>
#include <vector>

struct Calibration {
    PrintOffset Offset;
    double ScaleX = 1.0;
    double ScaleY = 1.0;
    bool operator==(const Calibration& other) const
    {
        return Offset.X == other.Offset.X && Offset.Y == other.Offset.Y && ScaleX == other.ScaleX && ScaleY == other.ScaleY;
    }
};

// The scales the dialog accepts and the settings file keeps: a printer off by more than 10 %
// is broken, not to be calibrated.
inline constexpr double MinCalibrationScale = 0.9;
inline constexpr double MaxCalibrationScale = 1.1;

// The scale that makes a ruler meant 100 mm long, measured at measuredMm, come out right.
// 0 when the measure is outside what a printer can be off by.
double ScaleFromMeasure(double measuredMm, double meantMm = 100.0);

// The calibrations of the printers, by queue name (the print system's names are
// case-insensitive), and the one for a printer without its own: the [Printer] Locate_X and
// Locate_Y of the settings file.
struct CalibrationTable {
    Calibration Default;
    struct Entry {
        QString Printer;
        Calibration Values;
    };
    std::vector<Entry> Printers;

    // The printer's own, or the default when it has none (or no name: a file, no printer).
    Calibration For(const QString& printer) const;
    bool HasOwn(const QString& printer) const;
    // A printer without a name sets the default.
    void Set(const QString& printer, const Calibration& values);
};

// Draws on another surface through a calibration: every position p becomes
// Offset + Scale * p there. Sizes of fonts stay as they are; a circle's radius takes the
// mean of the two scales.
class CalibratedSurface : public DrawingSurface {
public:
    CalibratedSurface(DrawingSurface& target, const Calibration& calibration) : target_(target), c_(calibration) {}

    void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void DrawBox(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void FillBox(float x1, float y1, float x2, float y2, Rgb colour) override;
    void DrawArc(std::int32_t cx, std::int32_t cy, std::int16_t radius, float start, float end) override;
    void SetCurrentX(double x) override { target_.SetCurrentX(X(x)); }
    void SetCurrentY(double y) override { target_.SetCurrentY(Y(y)); }
    void SetFontName(const QString& name) override { target_.SetFontName(name); }
    void SetFontSize(float points) override { target_.SetFontSize(points); }
    float FontSize() const override { return target_.FontSize(); }
    void SetFontBold(bool on) override { target_.SetFontBold(on); }
    void SetFontItalic(bool on) override { target_.SetFontItalic(on); }
    void PrintLine(const QString& text) override { target_.PrintLine(text); }
    TextExtent MeasureText(const TextFont& font, const QString& text) const override { return target_.MeasureText(font, text); }
    // A quarter turn about the point where it lands. With two scales that differ, what is
    // turned takes them the other way round: a fraction of a percent over a spine's width.
    void BeginTurn(std::int32_t x, std::int32_t y) override { target_.BeginTurn(IX(x), IY(y)); }
    void EndTurn() override { target_.EndTurn(); }
    void SetColour(std::optional<Rgb> colour) override { target_.SetColour(colour); }
    void DrawImage(const PicturePlacement& at, const Picture& picture) override;

    double X(double x) const { return c_.Offset.X + c_.ScaleX * x; }
    double Y(double y) const { return c_.Offset.Y + c_.ScaleY * y; }

private:
    std::int32_t IX(std::int32_t x) const;
    std::int32_t IY(std::int32_t y) const;

    DrawingSurface& target_;
    Calibration c_;
};
