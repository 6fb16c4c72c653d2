#include "core/TextFitBound.h"

#include "core/ElementColour.h"
#include "core/Numbers.h"
#include "core/Placeholders.h"
#include "core/SizeSearch.h"
#include "core/TextBox.h"
#include "core/TrackTable.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double TwipsPerPoint = 20.0;

// Measured over every face of the fonts the program is installed with and of the usual Latin
// and symbol fonts, bold and italic: no character of a range is wider than its bound in any of
// them (the widest: Ǆ in a bold serif, 1.60 em; W, 1.12 em; CJK, kana and full-width forms
// 1.00 em).
struct AdvanceRange {
    char32_t First;
    char32_t Last;
    double Ems;
};
constexpr AdvanceRange AnyFontRanges[] = {
    {0x0020, 0x007E, 1.25},   // Basic Latin without the controls
    {0x00A0, 0x024F, 1.75},   // Latin-1 and Latin Extended A and B
    {0x2010, 0x2027, 1.25},   // dashes, quotation marks, bullets, "…"
    {0x2460, 0x24FF, 1.1},    // circled numbers
    {0x3000, 0x3029, 1.1},    // CJK punctuation (without the tone marks after it),
    {0x3030, 0x30FF, 1.1},    // hiragana, katakana
    {0x3400, 0x4DBF, 1.1},    // CJK ideographs
    {0x4E00, 0x9FFF, 1.1},
    {0xFF01, 0xFFEF, 1.1},    // full-width and half-width forms
};

// The label faces are drawn with the IPA fonts, whose Latin letters are known one by one: the
// advances of U+0020 to U+007E in thousandths of an em, rounded up. The fixed-pitch faces give
// every one of them half an em; their Japanese characters are one em, the half-width forms half.
constexpr std::uint16_t ProportionalGothicLatin[95] = {
    271, 298, 338, 630, 630, 851, 695, 193, 333, 333, 371, 630, 265, 358, 265, 500,
    630, 630, 630, 630, 630, 630, 630, 630, 630, 630, 320, 320, 630, 630, 630, 551,
    895, 638, 660, 726, 757, 596, 572, 753, 750, 290, 380, 646, 526, 902, 760, 797,
    622, 797, 648, 585, 600, 748, 638, 929, 687, 620, 643, 300, 630, 300, 500, 500,
    500, 550, 624, 544, 624, 569, 307, 556, 607, 271, 271, 519, 271, 872, 604, 604,
    622, 623, 371, 462, 347, 604, 486, 752, 489, 493, 474, 330, 201, 330, 500,
};

constexpr std::uint16_t ProportionalMinchoLatin[95] = {
    291, 283, 354, 619, 619, 785, 727, 212, 366, 366, 250, 619, 238, 295, 238, 500,
    619, 619, 619, 619, 619, 619, 619, 619, 619, 619, 289, 289, 619, 619, 619, 504,
    899, 725, 709, 730, 788, 700, 641, 783, 819, 379, 473, 722, 607, 955, 816, 801,
    643, 801, 695, 614, 624, 792, 718, 960, 721, 686, 632, 340, 619, 340, 500, 500,
    500, 543, 602, 536, 614, 559, 313, 551, 617, 301, 305, 564, 293, 897, 628, 589,
    616, 599, 405, 477, 333, 609, 534, 780, 520, 535, 461, 339, 196, 339, 500,
};

// What the page's rounding adds to a character's advance at any size, in twips.
constexpr double AdvanceRounding = 0.7;

double AnyFontAdvance(char32_t c)
{
    for (const AdvanceRange& r : AnyFontRanges)
        if (c >= r.First && c <= r.Last)
            return r.Ems;
    return 0.0;
}

enum class LabelFace { Other, ProportionalGothic, ProportionalMincho, Fixed };

LabelFace FaceOf(const QString& family)
{
    if (family == u"ＭＳ Ｐゴシック" || family == u"IPAPGothic")
        return LabelFace::ProportionalGothic;
    if (family == u"ＭＳ Ｐ明朝" || family == u"IPAPMincho")
        return LabelFace::ProportionalMincho;
    if (family == u"ＭＳ ゴシック" || family == u"ＭＳ 明朝" || family == u"IPAGothic" || family == u"IPAMincho")
        return LabelFace::Fixed;
    return LabelFace::Other;
}

double LabelFaceAdvance(LabelFace face, char32_t c)
{
    if (c >= 0x20 && c <= 0x7E) {
        const std::size_t i = c - 0x20;
        if (face == LabelFace::ProportionalGothic)
            return ProportionalGothicLatin[i] / 1000.0;
        if (face == LabelFace::ProportionalMincho)
            return ProportionalMinchoLatin[i] / 1000.0;
        return 0.5;
    }
    if (c >= 0xFF61 && c <= 0xFF9F)
        return 0.5;
    if ((c >= 0x3000 && c <= 0x3029) || (c >= 0x3030 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
        (c >= 0xFF01 && c <= 0xFFEF))
        return 1.0;
    // The rest is drawn from the fonts that stand in for them: their bounds.
    return AnyFontAdvance(c);
}

}  // namespace

std::optional<double> TextWidthBound(const QString& family, const QString& text, double points)
{
    const LabelFace face = FaceOf(family);
    double ems = 0.0;
    qsizetype count = 0;
    for (const char32_t c : text.toUcs4()) {
        const double e = face == LabelFace::Other ? AnyFontAdvance(c) : LabelFaceAdvance(face, c);
        if (!(e > 0.0))
            return std::nullopt;
        ems += e;
        ++count;
    }
    return ems * points * TwipsPerPoint + static_cast<double>(count) * AdvanceRounding;
}

namespace {

// One text element's texts by the bounds, at the smallest size it may shrink to, in the
// style's font. At that size each line fits on a row and the rows fit the height: the
// renderer's search for the size, which reaches down to that size, then finds one at which
// the text fits whole.
class ElementBound {
public:
    ElementBound(const QString& family, double points)
        : family_(family), own_(std::max(1, static_cast<int>(std::lround(points * SizeStepsPerPoint))))
    {
        floor_ = FloorSize(points, own_);
        points_ = floor_ == own_ ? points : floor_ / SizeStepsPerPoint;
    }

    bool Fits(const QString& text, double width) const
    {
        const std::optional<double> w = TextWidthBound(family_, text, points_);
        return w && *w <= width;
    }

    // Every line on a row of its own, each row at the box's width.
    bool LinesFit(const QStringList& lines, const TextBox& box) const
    {
        return std::all_of(lines.begin(), lines.end(), [&](const QString& l) { return Fits(l, box.Width); });
    }

    // A table's lines on one row each: the number column, a space, the title, a space and the
    // widest length, as the table lays them out.
    bool TableFits(const QStringList& lines, const TextBox& box) const
    {
        std::vector<TrackLineParts> parts;
        double numbers = 0.0;
        double lengths = 0.0;
        for (const QString& line : lines) {
            parts.push_back(SplitTrackLine(line));
            const std::optional<double> number = TextWidthBound(family_, parts.back().Number, points_);
            const std::optional<double> length = TextWidthBound(family_, parts.back().Length, points_);
            if (!number || !length)
                return false;
            numbers = std::max(numbers, *number);
            lengths = std::max(lengths, *length);
        }
        const double gap = TextWidthBound(family_, QStringLiteral(" "), points_).value_or(0.0);
        return std::all_of(parts.begin(), parts.end(), [&](const TrackLineParts& p) {
            const double left = p.Number.isEmpty() ? 0.0 : numbers + gap;
            const double right = p.Length.isEmpty() ? 0.0 : lengths + gap;
            return Fits(p.Title, box.Width - left - right);
        });
    }

    // The lines within the box's height, their pitch shrunk in the proportion of the size.
    bool HeightFits(qsizetype lines, std::int32_t pitch, const TextBox& box) const
    {
        if (!(box.Height > 0.0))
            return true;
        const double step = pitch < 0 ? TwipsPerPoint * points_ : static_cast<double>(pitch) * floor_ / own_;
        return static_cast<double>(lines - 1) * step + LineHeightBound(family_, points_) <= box.Height;
    }

    bool SurelyFits(const QStringList& lines, std::int32_t pitch, const TextBox& box) const
    {
        // A text of no size is printed as it comes, whatever its box.
        if (lines.isEmpty())
            return true;
        const bool across = box.Flow == TextFlow::Table ? TableFits(lines, box) : LinesFit(lines, box);
        return across && HeightFits(lines.size(), pitch, box);
    }

private:
    const QString& family_;
    int own_;
    int floor_ = 0;
    double points_ = 0.0;
};

}  // namespace

double LineHeightBound(const QString& family, double points)
{
    // The IPA fonts are 1.0757 em (gothic) and 1.1021 em (mincho) tall; the page's rounding
    // of the ascent and descent adds at most 0.67 twips at any size.
    static const QStringList Gothic = {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("ＭＳ ゴシック"),
                                       QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")};
    static const QStringList Mincho = {QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("ＭＳ 明朝"),
                                       QStringLiteral("IPAPMincho"), QStringLiteral("IPAMincho")};
    const double em = TwipsPerPoint * points;
    if (Gothic.contains(family))
        return 1.076 * em + 0.8;
    if (Mincho.contains(family))
        return 1.1025 * em + 0.8;
    return 1.6 * em + 1.0;
}

bool TextsSurelyFit(const LabelTexts& texts, const LabelStyle& style, PrintMode mode)
{
    PlaceholderScanner scanner;
    for (int i = 0; i < MaxElements; ++i) {
        const StyleElement& element = style.Elements[static_cast<std::size_t>(i)];
        // The renderer stops at the first element of no drawing kind: pictures hold no text.
        if (!IsDrawingKind(element.Kind))
            return true;
        const auto value = [&](int index) { return StrictNumber(element.Values[static_cast<std::size_t>(index)]); };
        const std::optional<double> mask = value(0);
        const std::optional<std::int32_t> maskBits = mask ? RoundToInt32(*mask) : std::nullopt;
        if (!maskBits)
            return false;
        if ((static_cast<std::int32_t>(mode) & ~*maskBits) != 0 || element.Kind != Kind_TEX)
            continue;
        const std::optional<double> pitch = value(3);
        const std::optional<double> size = value(4);
        const std::optional<std::int32_t> pitchTwips = pitch ? RoundToInt32(*pitch) : std::nullopt;
        const std::optional<std::int16_t> sizePoints = size ? RoundToInt16(*size) : std::nullopt;
        if (!pitchTwips || !sizePoints)
            return false;
        QString output;
        if (!scanner.Expand(element.Values[7], texts, output))
            return false;
        // Without a box the text is printed as it comes, however far it runs: nothing is cut.
        const std::optional<TextBox> box = ReadTextBox(TextBoxPart(element.Values[8]));
        if (!box)
            continue;
        const double points = *sizePoints > 0 ? static_cast<double>(*sizePoints) : RoundHalfEven(style.Font.Size);
        if (points > 0.0 && !ElementBound(style.Font.Name, points).SurelyFits(CutLines(output), *pitchTwips, *box))
            return false;
    }
    return true;
}
