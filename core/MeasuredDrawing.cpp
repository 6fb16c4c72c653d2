/*
 * Lays a label out against a PDF writer whose output is discarded.
 */
#include "core/MeasuredDrawing.h"

#include "core/PainterSurface.h"

#include <QBuffer>
#include <QPdfWriter>

DrawResult DrawMeasuredOnPdfPage(RecordingSurface& surface, const LabelTexts& texts, const LabelStyle& style,
                                 PrintMode mode, int dotsPerInch)
{
    QBuffer nowhere;
    QPdfWriter page(&nowhere);
    // Set before the measure is built, which reads the device's dpi once.
    page.setResolution(dotsPerInch);
    surface.MeasureRule = DeviceTextMeasure(&page, page.resolution());
    return DrawLabel(texts, surface, 1.0f, 0, 0, style, mode);
}
