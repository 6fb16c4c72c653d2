/*
 * Fits the lines of a text element into a box, which ReadTextBox reads from a short form such as
 * 40x12w. FitTextBox looks for a kept result and otherwise runs FitFresh. That shrinks the size
 * towards a floor for the width, then size and pitch together for the height, then drops lines,
 * and last cuts what is still too wide with an ellipsis. Fitter measures through the surface, with
 * sizes counted in twentieths of a point so that the searches run on integers.
 */
#include "core/TextBox.h"

#include "core/KeptLayouts.h"
#include "core/SizeSearch.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

const QString Ellipsis = QStringLiteral("…");

constexpr double TwipsPerPoint = SizeStepsPerPoint;

class Fitter {
public:
    Fitter(const TextFont& font, float scale, const TextBox& box, const DrawingSurface& surface)
        : font_(font), scale_(scale), surface_(surface),
          width_(box.Width * static_cast<double>(scale)), height_(box.Height * static_cast<double>(scale))
    {
    }

    // Counting in steps rounds the element's own size, so that size comes back as it was given:
    // 10.33 points is 207 steps, and Points(207) returns 10.33, not 10.35. A text that needs no
    // shrinking keeps its exact size.
    double Points(int twips) const { return twips == ownTwips_ ? ownPoints_ : twips / TwipsPerPoint; }

    void SetOwn(double points, int twips)
    {
        ownPoints_ = points;
        ownTwips_ = twips;
    }

    TextExtent Measure(int twips, const QString& text) const
    {
        TextFont f = font_;
        f.Points = static_cast<float>(Points(twips)) * scale_;
        return surface_.MeasureText(f, text);
    }

    bool Fits(int twips, const QString& text) const { return Measure(twips, text).Width <= width_; }

    bool AllFit(int twips, const QStringList& lines) const
    {
        return std::all_of(lines.begin(), lines.end(), [&](const QString& l) { return Fits(twips, l); });
    }

    double Widest(int twips, const QStringList& lines) const
    {
        double w = 0.0;
        for (const QString& l : lines)
            w = std::max(w, Measure(twips, l).Width);
        return w;
    }

    // The longest start of the text that, with "…" after it, fits the width.
    QString Shortened(int twips, const QString& text, bool whole) const
    {
        auto candidate = [&](qsizetype n) {
            QString s = text.left(n);
            while (!s.isEmpty() && (s.back().isSpace()))
                s.chop(1);
            return s + Ellipsis;
        };
        // low is the longest start taken to fit. It begins at none, where the ellipsis alone is
        // returned even if it is too wide. mid rounds up so that low = mid makes progress when the
        // gap is one.
        qsizetype low = 0;
        // With whole, the line may stay complete and just gain the ellipsis; otherwise at least
        // one character goes, as the line is known not to fit.
        qsizetype high = whole ? text.size() : text.size() - 1;
        while (low < high) {
            const qsizetype mid = low + (high - low + 1) / 2;
            if (Fits(twips, candidate(mid)))
                low = mid;
            else
                high = mid - 1;
        }
        // A pair of surrogates is one character: never cut between them.
        if (low > 0 && low < text.size() && text[low - 1].isHighSurrogate())
            --low;
        return candidate(low);
    }

    bool HasHeight() const { return height_ > 0.0; }
    double WidthLimit() const { return width_; }
    double HeightLimit() const { return height_; }

private:
    TextFont font_;
    float scale_;
    const DrawingSurface& surface_;
    double width_;
    double height_;
    double ownPoints_ = 0.0;
    int ownTwips_ = 0;
};

}  // namespace

std::optional<TextBox> ReadTextBox(const QString& value)
{
    static const QRegularExpression form(
        QStringLiteral(R"(^\s*(\d+(?:\.\d*)?|\.\d+)\s*(?:x\s*(\d+(?:\.\d*)?|\.\d+)\s*)?([wt]?)\s*$)"));
    const QRegularExpressionMatch m = form.match(value);
    if (!m.hasMatch())
        return std::nullopt;
    TextBox box;
    box.Width = m.captured(1).toDouble();
    if (m.hasCaptured(2))
        box.Height = m.captured(2).toDouble();
    if (m.captured(3) == u"w")
        box.Flow = TextFlow::Wrap;
    else if (m.captured(3) == u"t")
        box.Flow = TextFlow::Table;
    // The form allows no sign but lets through 0 and numbers too large for a double, which are
    // refused here.
    const bool heightOk = !m.hasCaptured(2) || (box.Height > 0.0 && std::isfinite(box.Height));
    if (!(box.Width > 0.0 && std::isfinite(box.Width)) || !heightOk)
        return std::nullopt;
    return box;
}

QString TextFlowLetter(TextFlow flow)
{
    switch (flow) {
    case TextFlow::Wrap: return QStringLiteral("w");
    case TextFlow::Table: return QStringLiteral("t");
    case TextFlow::Shrink: break;
    }
    return QString();
}

namespace {

FittedText FitFresh(const QStringList& lines, double points, const TextFont& font, float scale, std::int32_t pitch,
                    const TextBox& box, const DrawingSurface& surface)
{
    FittedText fitted{points, 1.0, lines};
    if (lines.isEmpty() || !(points > 0.0))
        return fitted;
    Fitter fit(font, scale, box, surface);
    const int own = static_cast<int>(std::lround(points * TwipsPerPoint));
    fit.SetOwn(points, own);
    // For 12 points, own is 240 and the floor 144, which is 7.2 points.
    const int floor = FloorSize(points, own);

    // Width first: one size for every line of the element.
    int size = own;
    if (!fit.AllFit(own, lines)) {
        const double widest = fit.Widest(own, lines);
        // Takes width as proportional to size: own 240, a limit of 1000 and a widest line of 1200
        // give a guess of 200.
        const int estimate = static_cast<int>(std::floor(own * fit.WidthLimit() / widest));
        size = LargestFitting(floor, own - 1, estimate, [&](int t) { return fit.AllFit(t, lines); });
    }

    // Then the height: when the lines do not fit at their pitch, the pitch keeps to the size
    // as it was drawn for the element's own size, and the size shrinks further while needed.
    qsizetype shown = lines.size();
    if (fit.HasHeight()) {
        const double scaledPitch = static_cast<double>(pitch) * static_cast<double>(scale);
        auto blockHeight = [&](int t, qsizetype n, double share) {
            // A negative pitch makes the lines step by the font size itself; share then plays no
            // part.
            const double step = pitch < 0 ? TwipsPerPoint * fit.Points(t) * static_cast<double>(scale)
                                          : scaledPitch * share;
            return static_cast<double>(n - 1) * step + fit.Measure(t, QString()).Height;
        };
        auto proportional = [&](int t, qsizetype n) { return blockHeight(t, n, static_cast<double>(t) / own); };
        const qsizetype n = lines.size();
        // The pitch is first tried unreduced, even if the width has already shrunk the size; only
        // a block too tall that way gets its pitch reduced in step with the size.
        if (blockHeight(size, n, 1.0) > fit.HeightLimit()) {
            const int estimate = static_cast<int>(std::floor(size * fit.HeightLimit() / proportional(size, n)));
            size = LargestFitting(floor, size, estimate,
                                   [&](int t) { return proportional(t, n) <= fit.HeightLimit(); });
            if (proportional(size, n) > fit.HeightLimit()) {
                // As many lines as the height holds, one at least: a text of a million lines
                // is counted, not tried line by line.
                const double step = proportional(size, 2) - proportional(size, 1);
                const double room = fit.HeightLimit() - proportional(size, 1);
                // With a limit of 100, a line height of 20 and a step of 30, room is 80 and 1 +
                // floor(80 / 30) gives 3 lines, 80 high.
                const double fitting = step > 0.0 && room > 0.0 ? 1.0 + std::floor(room / step) : 1.0;
                // Compared before the cast, as a tiny step can give a number beyond the range of
                // qsizetype.
                shown = fitting < static_cast<double>(n) ? static_cast<qsizetype>(fitting) : n;
                // Rounding in the division can leave a line too many.
                while (shown > 1 && proportional(size, shown) > fit.HeightLimit())
                    --shown;
            }
            fitted.PitchShare = static_cast<double>(size) / own;
        }
    }

    fitted.Points = fit.Points(size);
    fitted.Lines = lines.mid(0, shown);
    for (qsizetype i = 0; i < fitted.Lines.size(); ++i) {
        QString& line = fitted.Lines[i];
        const bool last = i + 1 == fitted.Lines.size();
        // When lines were dropped, the last one shown takes the ellipsis even if it fits, as the
        // sign that text is missing.
        if (last && shown < lines.size()) {
            line = fit.Shortened(size, line, true);
            fitted.Cut = true;
        } else if (!fit.Fits(size, line)) {
            line = fit.Shortened(size, line, false);
            fitted.Cut = true;
        }
    }
    return fitted;
}

}  // namespace

FittedText FitTextBox(const QStringList& lines, double points, const TextFont& font, float scale,
                      std::int32_t pitch, const TextBox& box, const DrawingSurface& surface)
{
    if (lines.isEmpty() || !(points > 0.0))
        return FittedText{points, 1.0, lines};
    static KeptLayouts<FittedText> kept;
    // Every argument of FitFresh goes into the key; one added there must be added here too, or a
    // result made for other input would come back.
    return kept.Get(LayoutKeyOf(lines, points, font, scale, pitch, box, surface),
                    [&] { return FitFresh(lines, points, font, scale, pitch, box, surface); });
}
