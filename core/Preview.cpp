/*
 * Draws a label as it would be printed on plain paper into an image. NewPreviewImage makes the
 * image, and DrawPreview can draw on it repeatedly because it fills it first.
 */
#include "core/Preview.h"

#include "core/CutMarks.h"
#include "core/PainterSurface.h"
#include "core/Units.h"

#include <QPainter>
#include <cmath>

QImage NewPreviewImage(QSize logicalPixels, qreal devicePixelRatio, const QColor& background)
{
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // Rounded up so that a fraction of a pixel is not lost at the edge: 101 pixels at ratio 1.25
    // are 126.25, which gives 127.
    const QSize devicePixels(static_cast<int>(std::ceil(logicalPixels.width() * ratio)),
                             static_cast<int>(std::ceil(logicalPixels.height() * ratio)));
    QImage image(devicePixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    return image;
}

DrawResult DrawPreview(QImage& image, const QColor& foreground, const QColor& background,
                       const LabelTexts& texts, float scale, const LabelStyle& style, double logicalDpi,
                       const LabelPictures& pictures)
{
    image.fill(background);
    QPainter painter(&image);
    DrawResult result;
    {
        PainterSurface surface(painter, logicalDpi, foreground);
        result = DrawLabel(texts, surface, scale, PlainPaperOffsetX, PlainPaperOffsetY, style, Mode_PlainPaper, pictures);
    }
    // The marks bring their own scale from twips to pixels, 1/15 at 96 dpi, so no transform may be
    // left on the painter.
    painter.resetTransform();
    MarkCutTexts(painter, result.Cuts, logicalDpi / TwipsPerInch);
    return result;
}
