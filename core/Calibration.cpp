/*
 * Works out a scale from a measured length, keeps calibrations by printer name, and passes drawing
 * calls to another surface with their positions moved and scaled. The table hands a calibration
 * out by value and the surface keeps its own copy, so a later Set does not reach a surface already
 * made. The target is held by reference and must outlive the surface.
 */
#include "core/Calibration.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// A wild offset on a far position must not wrap round.
std::int32_t Clamped(double v)
{
    // Clamped before the cast, as converting a double outside the range of int32 is undefined.
    // Halves round away from zero: 2.5 gives 3, -2.5 gives -3.
    return static_cast<std::int32_t>(std::clamp(std::round(v), double{INT32_MIN}, double{INT32_MAX}));
}

}  // namespace

double ScaleFromMeasure(double measuredMm, double meantMm)
{
    // Written as negated comparisons so that NaN is turned away along with zero and negatives.
    if (!(measuredMm > 0) || !(meantMm > 0))
        return 0;
    // Printed s times too long, it is drawn 1/s times as long.
    const double scale = meantMm / measuredMm;
    // A 100 mm ruler measured at 102 gives about 0.980; at 120 it gives 0.833, below the minimum,
    // so 0.
    return scale >= MinCalibrationScale && scale <= MaxCalibrationScale ? scale : 0;
}

Calibration CalibrationTable::For(const QString& printer) const
{
    if (!printer.isEmpty())
        for (const Entry& entry : Printers)
            if (entry.Printer.compare(printer, Qt::CaseInsensitive) == 0)
                return entry.Values;
    return Default;
}

bool CalibrationTable::HasOwn(const QString& printer) const
{
    return std::any_of(Printers.begin(), Printers.end(), [&](const Entry& entry) {
        return !printer.isEmpty() && entry.Printer.compare(printer, Qt::CaseInsensitive) == 0;
    });
}

void CalibrationTable::Set(const QString& printer, const Calibration& values)
{
    if (printer.isEmpty()) {
        Default = values;
        return;
    }
    // Replacing in place keeps one entry per name whatever its case, which matters because For
    // stops at the first match.
    for (Entry& entry : Printers) {
        if (entry.Printer.compare(printer, Qt::CaseInsensitive) == 0) {
            entry.Values = values;
            return;
        }
    }
    Printers.push_back(Entry{printer, values});
}

std::int32_t CalibratedSurface::IX(std::int32_t x) const
{
    return Clamped(X(x));
}

std::int32_t CalibratedSurface::IY(std::int32_t y) const
{
    return Clamped(Y(y));
}

void CalibratedSurface::DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    target_.DrawLine(IX(x1), IY(y1), IX(x2), IY(y2));
}

void CalibratedSurface::DrawBox(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    target_.DrawBox(IX(x1), IY(y1), IX(x2), IY(y2));
}

void CalibratedSurface::FillBox(float x1, float y1, float x2, float y2, Rgb colour)
{
    // Passed on unrounded, unlike the corners of lines and boxes.
    target_.FillBox(static_cast<float>(X(x1)), static_cast<float>(Y(y1)), static_cast<float>(X(x2)), static_cast<float>(Y(y2)), colour);
}

void CalibratedSurface::DrawArc(std::int32_t cx, std::int32_t cy, std::int16_t radius, float start, float end)
{
    // Radius 1000 with scales 1.0 and 0.98 becomes 990.
    const double r = std::round(radius * (c_.ScaleX + c_.ScaleY) / 2.0);
    target_.DrawArc(IX(cx), IY(cy), static_cast<std::int16_t>(std::clamp(r, double{INT16_MIN}, double{INT16_MAX})), start, end);
}

void CalibratedSurface::DrawImage(const PicturePlacement& at, const Picture& picture)
{
    PicturePlacement placed = at;
    // All four numbers are mapped as positions, offset included, not as widths or heights.
    for (std::array<std::int32_t, 4>* r : {&placed.Box, &placed.Frame}) {
        (*r)[0] = IX((*r)[0]);
        (*r)[1] = IY((*r)[1]);
        (*r)[2] = IX((*r)[2]);
        (*r)[3] = IY((*r)[3]);
    }
    target_.DrawImage(placed, picture);
}
