/*
 * Keeps colours as "#RRGGBB" text inside an element's values and chooses a text colour that reads
 * on a given background. Getters and setters go from the element's kind to the index of a value,
 * then through ReadColour or ColourText. A text element shares one value between box and colour,
 * so it is split for reading and joined again after a change. The contrast functions work on Rgb
 * alone.
 */
#include "core/ElementColour.h"

#include <algorithm>
#include <cmath>

namespace {

int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

QString& ValueOf(StyleElement& element, int index) { return element.Values[static_cast<std::size_t>(index)]; }
const QString& ValueOf(const StyleElement& element, int index) { return element.Values[static_cast<std::size_t>(index)]; }

// The colour of a text stands after its box, parted from it by a space.
qsizetype ColourStart(const QString& value8)
{
    // The last "#" counts, and only at the very start or right after a space, with nothing behind
    // the six digits. "2676x300 #204080" gives 9; "2676x300#204080" gives -1 and is all box.
    const qsizetype hash = value8.lastIndexOf(u'#');
    if (hash < 0 || (hash > 0 && value8[hash - 1] != u' '))
        return -1;
    return ReadColour(QStringView(value8).sliced(hash)) ? hash : -1;
}

double Channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Rgb c)
{
    return 0.2126 * Channel(c.Red) + 0.7152 * Channel(c.Green) + 0.0722 * Channel(c.Blue);
}

Rgb Mixed(Rgb from, Rgb to, double share)
{
    auto mix = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return Rgb{mix(from.Red, to.Red), mix(from.Green, to.Green), mix(from.Blue, to.Blue)};
}

}  // namespace

std::optional<Rgb> ReadColour(QStringView text)
{
    if (text.size() != 7 || text[0] != u'#')
        return std::nullopt;
    int digits[6];
    for (int i = 0; i < 6; ++i) {
        digits[i] = HexDigit(text[i + 1]);
        if (digits[i] < 0)
            return std::nullopt;
    }
    return Rgb{digits[0] * 16 + digits[1], digits[2] * 16 + digits[3], digits[4] * 16 + digits[5]};
}

QString ColourText(Rgb colour)
{
    // Clamped first, so that a channel outside 0 to 255 still takes two digits and ReadColour
    // accepts the result.
    auto hex = [](int v) { return QStringLiteral("%1").arg(std::clamp(v, 0, 255), 2, 16, QLatin1Char('0')).toUpper(); };
    return u'#' + hex(colour.Red) + hex(colour.Green) + hex(colour.Blue);
}

QString TextBoxPart(const QString& value8)
{
    const qsizetype at = ColourStart(value8);
    if (at < 0)
        return value8;
    // One less than the colour's start drops the parting space: 9 gives the first 8 characters,
    // "2676x300". A colour alone starts at 0 and leaves an empty box part.
    return value8.first(at > 0 ? at - 1 : 0);
}

std::optional<Rgb> TextColourPart(const QString& value8)
{
    const qsizetype at = ColourStart(value8);
    if (at < 0)
        return std::nullopt;
    return ReadColour(QStringView(value8).sliced(at));
}

QString JoinTextValue(const QString& boxPart, std::optional<Rgb> colour)
{
    if (!colour)
        return boxPart;
    if (boxPart.isEmpty())
        return ColourText(*colour);
    return boxPart + u' ' + ColourText(*colour);
}

int LineColourValue(int kind)
{
    switch (kind) {
    case Kind_LIN:
    case Kind_BOX: return 5;
    case Kind_CIR: return 6;
    case Kind_TEX: return 8;
    default: return -1;
    }
}

int FillColourValue(int kind) { return kind == Kind_BOX ? 6 : -1; }

std::optional<Rgb> LineColourOf(const StyleElement& element)
{
    const int v = LineColourValue(element.Kind);
    // The -1 must be caught before ValueOf, which casts the index to an unsigned type and checks
    // no range.
    if (v < 0)
        return std::nullopt;
    if (element.Kind == Kind_TEX)
        return TextColourPart(ValueOf(element, v));
    return ReadColour(ValueOf(element, v));
}

std::optional<Rgb> FillColourOf(const StyleElement& element)
{
    const int v = FillColourValue(element.Kind);
    return v < 0 ? std::nullopt : ReadColour(ValueOf(element, v));
}

void SetLineColour(StyleElement& element, std::optional<Rgb> colour)
{
    const int v = LineColourValue(element.Kind);
    if (v < 0)
        return;
    QString& value = ValueOf(element, v);
    // The box part is carried over: with no colour, "2676x300 #204080" becomes "2676x300".
    if (element.Kind == Kind_TEX)
        value = JoinTextValue(TextBoxPart(value), colour);
    else
        value = colour ? ColourText(*colour) : QString();
}

void SetFillColour(StyleElement& element, std::optional<Rgb> colour)
{
    const int v = FillColourValue(element.Kind);
    if (v >= 0)
        ValueOf(element, v) = colour ? ColourText(*colour) : QString();
}

double ContrastRatio(Rgb a, Rgb b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The 0.05 keeps the divisor above zero for black: black against white is 1.05 / 0.05 = 21, in
    // either order.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb ReadableTextColour(Rgb background)
{
    constexpr double Wanted = 4.5;
    // A dark background takes a light text and a light one a dark text: the side with more
    // room gives the larger contrast, and the hue of the cover stays in the text.
    const bool dark = ContrastRatio(background, Rgb{255, 255, 255}) >= ContrastRatio(background, Rgb{0, 0, 0});
    const Rgb end = dark ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
    // Starts 30% of the way to black or white and takes the first shade that reaches 4.5, so the
    // text stays as near to the background as the steps allow. A white background stops at step
    // 11: 255 - 255 * 0.55 = 114.75, grey 115, a ratio of about 4.7.
    for (int step = 6; step <= 20; ++step) {
        const Rgb c = Mixed(background, end, step / 20.0);
        if (ContrastRatio(background, c) >= Wanted)
            return c;
    }
    // Mid greys reach 4.5 only with black or white themselves, and sometimes with neither.
    return ContrastRatio(background, Rgb{0, 0, 0}) >= ContrastRatio(background, Rgb{255, 255, 255}) ? Rgb{0, 0, 0}
                                                                                                  : Rgb{255, 255, 255};
}
