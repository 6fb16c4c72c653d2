/*
 * Reads numbers from text and rounds them to integers. Both readers rely on ScanNumber to find how
 * far the number syntax reaches before strtod sees it; NumberAtStart takes that prefix, while
 * StrictNumber wants it to cover the whole text. RoundTo and ClampTo share the rounding and differ
 * in what they do out of range.
 */
#include "core/Numbers.h"

#include <cfloat>
#include <cmath>
#include <limits>

double RoundHalfEven(double x)
{
    if (!std::isfinite(x))
        return x;
    return std::nearbyint(x);   // the default rounding mode is to nearest, ties to even
}

namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Length of the number syntax starting at text[i]; 0 when none.
qsizetype ScanNumber(const QString& text, qsizetype i, bool exponent)
{
    const qsizetype start = i;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && IsDigit(text[i])) { ++i; ++digits; }
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && IsDigit(text[i])) { ++i; ++digits; }
    }
    // "5." and ".5" pass; "-" and "." alone have no digit and are no number.
    if (digits == 0)
        return 0;
    if (exponent && i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        qsizetype expDigits = 0;
        while (j < n && IsDigit(text[j])) { ++j; ++expDigits; }
        // An exponent counts only with digits after it: "2em" scans as "2", length 1.
        if (expDigits > 0)
            i = j;
    }
    return i - start;
}

double Convert(const QString& part)
{
    const QByteArray latin = part.toLatin1();
    double v = std::strtod(latin.constData(), nullptr);
    // "1e999" overflows to infinity in strtod and becomes DBL_MAX here.
    if (std::isinf(v))
        v = std::copysign(DBL_MAX, v);
    return v;
}

}  // namespace

double NumberAtStart(const QString& text, NumberSyntax syntax)
{
    qsizetype i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    const qsizetype len = ScanNumber(text, i, syntax.Exponent);
    if (len == 0)
        return 0.0;
    return Convert(text.mid(i, len));
}

std::optional<double> StrictNumber(const QString& text)
{
    // Most values of a style are small whole numbers ("3", "-1", "2676"), read again at every
    // drawing: up to 15 digits they are exact as they are summed, as the conversion would give.
    const qsizetype n = text.size();
    const bool negative = n > 0 && text[0] == u'-';
    const qsizetype first = n > 0 && (negative || text[0] == u'+') ? 1 : 0;
    // Below 10^15 each partial sum is under 2^53, so no step rounds. A lone sign, or a text such
    // as "1.5" that stops the loop early, goes on to the full scan.
    if (n > first && n - first <= 15) {
        double whole = 0.0;
        qsizetype i = first;
        while (i < n && IsDigit(text[i]))
            whole = whole * 10.0 + (text[i++].unicode() - u'0');
        if (i == n)
            return negative ? -whole : whole;
    }
    const QString t = text.trimmed();
    const qsizetype len = ScanNumber(t, 0, true);
    // "12 mm" scans 2 of its 5 characters and is refused.
    if (len == 0 || len != t.size())
        return std::nullopt;
    const QByteArray latin = t.toLatin1();
    const double v = std::strtod(latin.constData(), nullptr);
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

template <typename T>
static std::optional<T> RoundTo(double x)
{
    const double r = RoundHalfEven(x);
    // Tested after rounding: for 16 bits 32767.4 fits, 32767.5 becomes 32768 and does not. The
    // negated form also refuses NaN, whose comparisons are false.
    if (!(r >= static_cast<double>(std::numeric_limits<T>::min()) &&
          r <= static_cast<double>(std::numeric_limits<T>::max())))
        return std::nullopt;
    return static_cast<T>(r);
}

std::optional<std::int16_t> RoundToInt16(double x) { return RoundTo<std::int16_t>(x); }
std::optional<std::int32_t> RoundToInt32(double x) { return RoundTo<std::int32_t>(x); }

template <typename T>
static T ClampTo(double x)
{
    // NaN would pass both range tests below and reach the cast, which is undefined for values
    // outside the type.
    if (std::isnan(x))
        return 0;
    const double r = RoundHalfEven(x);
    if (r <= static_cast<double>(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (r >= static_cast<double>(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return static_cast<T>(r);
}

std::int16_t ClampToInt16(double x) { return ClampTo<std::int16_t>(x); }
std::int32_t ClampToInt32(double x) { return ClampTo<std::int32_t>(x); }
