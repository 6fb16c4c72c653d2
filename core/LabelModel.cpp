/*
 * Brings font sizes to four decimals, writes them as text, and counts the elements at the front of
 * a style that are drawn.
 */
#include "core/LabelModel.h"

#include "core/Numbers.h"

#include <algorithm>
#include <cmath>

void StyleFont::SetSize(double points)
{
    // Fixed point with four places: 9.75 stays 9.75, 10.123456 becomes 10.1235.
    Size = RoundHalfEven(points * 10000.0) / 10000.0;
}

QString SizeText(double points)
{
    // NaN counts as 0, and the clamp keeps ten thousand times the size within a 64-bit integer.
    const double clamped = std::clamp(std::isnan(points) ? 0.0 : points, -MaxFontSizePoints, MaxFontSizePoints);
    const auto units = static_cast<long long>(RoundHalfEven(clamped * 10000.0));
    const unsigned long long magnitude = units < 0 ? 0ULL - static_cast<unsigned long long>(units)
                                                   : static_cast<unsigned long long>(units);
    QString text = units < 0 ? QStringLiteral("-") : QString();
    text += QString::number(magnitude / 10000);
    unsigned long long fraction = magnitude % 10000;
    if (fraction != 0) {
        // The zeros in front must come back before those behind are cut: 12.05 has fraction 500,
        // padded "0500", cut to "05".
        QString decimals = QString::number(fraction).rightJustified(4, u'0');
        while (decimals.endsWith(u'0'))
            decimals.chop(1);
        text += u'.' + decimals;
    }
    return text;
}

int LabelStyle::ElementCount() const
{
    int n = 0;
    while (n < MaxElements && IsDrawingKind(Elements[static_cast<std::size_t>(n)].Kind))
        ++n;
    return n;
}

int LabelStyle::ElementCountWithPictures() const
{
    int n = ElementCount();
    // Kinds 4, 1, 5, 5, 4 count 2 without pictures and 4 with them; the last element is not
    // reached.
    while (n < MaxElements && IsPictureKind(Elements[static_cast<std::size_t>(n)].Kind))
        ++n;
    return n;
}
