/*
 * Estimates a text's extent from character codes alone, without font metrics.
 */
#include "core/DrawingSurface.h"

TextExtent FixedPitchExtent(const TextFont& font, const QString& text)
{
    const double em = 20.0 * static_cast<double>(font.Points);
    double ems = 0.0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // A surrogate pair counts once, at its high half: one em.
        if (c.isLowSurrogate())
            continue;
        const bool half = u < 0x0100 || (u >= 0xFF61 && u <= 0xFF9F);
        ems += half ? 0.5 : 1.0;
    }
    return TextExtent{ems * em, em};
}
