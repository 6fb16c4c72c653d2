/*
 * Breaks lines into rows and looks for the largest size at which those rows fit a box. TextGauge
 * holds the font, the pitch and the box already scaled to surface twips, and answers questions
 * about one whole-number size at a time: how wide a text is, how many rows fit, where rows break.
 * LayOutWrapped tries the own size first, then passes Largest a test built on Wrap and Rows, and
 * only cuts what is still too much at the size found.
 */
#include "core/TextWrap.h"

#include "core/SizeSearch.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

namespace {

const QString Ellipsis = QStringLiteral("…");

constexpr double TwipsPerPoint = SizeStepsPerPoint;

QString WithoutTrailingSpaces(QString s)
{
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

}  // namespace

// The own size is at least 1, so PitchShare never divides by zero; 10.5 points give 210. The
// surface is held by reference and must outlive the gauge.
TextGauge::TextGauge(double points, const TextFont& font, float scale, std::int32_t pitch, const TextBox& box,
                     const DrawingSurface& surface)
    : font_(font), scale_(scale), pitch_(pitch), surface_(surface), points_(points),
      own_(std::max(1, static_cast<int>(std::lround(points * TwipsPerPoint)))),
      width_(box.Width * static_cast<double>(scale)), height_(box.Height * static_cast<double>(scale))
{
    floor_ = FloorSize(points, own_);
}

double TextGauge::Width(int size, const QString& text) const
{
    TextFont f = font_;
    f.Points = static_cast<float>(Points(size)) * scale_;
    return surface_.MeasureText(f, text).Width;
}

int TextGauge::Rows(int size) const
{
    // INT_MAX stands for no limit, so callers must not add to it.
    if (!(height_ > 0.0))
        return INT_MAX;
    TextFont f = font_;
    f.Points = static_cast<float>(Points(size)) * scale_;
    const double high = surface_.MeasureText(f, QString()).Height;
    if (high > height_)
        return 0;
    // An em pitch follows the size by itself, while a given pitch is scaled by the share: 240 at
    // size 150 of 200 becomes 180.
    const double step = pitch_ < 0 ? TwipsPerPoint * Points(size) * static_cast<double>(scale_)
                                   : static_cast<double>(pitch_) * static_cast<double>(scale_) * PitchShare(size);
    if (!(step > 0.0))
        return INT_MAX;
    const double more = std::floor((height_ - high) / step + 1e-9);
    return more >= static_cast<double>(INT_MAX - 1) ? INT_MAX : 1 + static_cast<int>(more);
}

int TextGauge::Largest(int guess, const std::function<bool(int)>& fits) const
{
    return LargestFitting(floor_, own_, guess, fits);
}

QStringList TextGauge::Wrap(int size, const QString& text, double width, bool* broken) const
{
    // An empty line still gives one empty row, so blank lines keep their place.
    if (text.isEmpty() || Width(size, text) <= width)
        return {text};
    // Where a row may end: the finder's line boundaries, after the spaces that follow a word.
    std::vector<qsizetype> ends;
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    while (lines.toNextBoundary() != -1)
        ends.push_back(lines.position());

    QStringList rows;
    qsizetype start = 0;
    std::size_t next = 0;
    while (start < text.size()) {
        // The start may have moved past several boundaries, through skipped spaces or a break
        // inside a word.
        while (next < ends.size() && ends[next] <= start)
            ++next;
        auto row = [&](qsizetype end) { return WithoutTrailingSpaces(text.mid(start, end - start)); };
        // Rows grow with their end: the widest end that fits is found by halving.
        std::size_t lo = next;
        std::size_t hi = ends.size();
        while (lo < hi) {
            const std::size_t mid = lo + (hi - lo) / 2;
            if (Width(size, row(ends[mid])) <= width)
                lo = mid + 1;
            else
                hi = mid;
        }
        // Here lo is the first end that is too wide, so the one before it, if any, is the widest
        // that fits.
        qsizetype end = 0;
        if (lo > next) {
            end = ends[lo - 1];
        } else {
            // Not even the first word fits: it breaks between its characters, one at least.
            if (broken)
                *broken = true;
            const qsizetype wordEnd = next < ends.size() ? ends[next] : text.size();
            QTextBoundaryFinder chars(QTextBoundaryFinder::Grapheme, text);
            chars.setPosition(start);
            // The first character is taken without measuring, so the start always advances and the
            // loop ends, even when that row is too wide.
            end = chars.toNextBoundary();
            for (qsizetype more = chars.toNextBoundary(); more != -1 && more <= wordEnd; more = chars.toNextBoundary()) {
                if (Width(size, row(more)) > width)
                    break;
                end = more;
            }
        }
        rows << row(end);
        start = end;
        // Spaces at a break belong to neither row; otherwise the next row would begin indented.
        while (start < text.size() && text[start].isSpace())
            ++start;
    }
    return rows;
}

QString TextGauge::Shortened(int size, const QString& text, double width, bool whole) const
{
    auto candidate = [&](qsizetype n) { return WithoutTrailingSpaces(text.left(n)) + Ellipsis; };
    qsizetype low = 0;
    qsizetype high = whole ? text.size() : text.size() - 1;
    while (low < high) {
        // The middle is rounded up because low moves to mid itself: with 3 and 4 left, rounding
        // down would try 3 forever.
        const qsizetype mid = low + (high - low + 1) / 2;
        if (Width(size, candidate(mid)) <= width)
            low = mid;
        else
            high = mid - 1;
    }
    // A pair of surrogates is one character: never cut between them.
    if (low > 0 && low < text.size() && text[low - 1].isHighSurrogate())
        --low;
    return candidate(low);
}

LaidText LayOutWrapped(const QStringList& lines, const TextGauge& gauge)
{
    LaidText laid;
    const double width = gauge.BoxWidth();
    auto wrapped = [&](int size, bool* broken = nullptr) {
        QStringList rows;
        for (const QString& line : lines)
            rows += gauge.Wrap(size, line, width, broken);
        return rows;
    };
    // Broken words count as a fit only at the floor, so a smaller size that keeps words whole is
    // preferred to a larger one that splits them.
    auto fits = [&](int size) {
        bool broken = false;
        const qsizetype rows = wrapped(size, &broken).size();
        return rows <= gauge.Rows(size) && (!broken || size == gauge.Floor());
    };

    int size = gauge.Own();
    if (!fits(size)) {
        // Rows needed fall roughly with the square of the size.
        const double need = static_cast<double>(wrapped(size).size());
        // Capped because Rows may be INT_MAX. With 8 rows needed and room for 2, size 200 gives a
        // guess of 200 × √(1/4) = 100.
        const double room = std::max(1.0, static_cast<double>(std::min(gauge.Rows(size), 1 << 20)));
        size = gauge.Largest(static_cast<int>(size * std::sqrt(std::min(1.0, room / need))), fits);
    }
    QStringList rows = wrapped(size);
    // A box lower than a single line still shows one row.
    const int room = std::max(1, gauge.Rows(size));
    if (rows.size() > room) {
        rows = rows.mid(0, room);
        rows.back() = gauge.Shortened(size, rows.back(), width, true);
        laid.Cut = true;
        laid.RowsLeftOut = true;
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // A word wider than the box at the floor cannot break below one character a row.
        if (gauge.Width(size, rows[i]) > width) {
            // At least one character is dropped here, so a row of one character becomes "…" alone.
            rows[i] = gauge.Shortened(size, rows[i], width, false);
            laid.Cut = true;
        }
        laid.Pieces.push_back({0.0, static_cast<int>(i), rows[i]});
    }
    laid.Points = gauge.Points(size);
    laid.Size = size;
    laid.Own = gauge.Own();
    laid.Rows = static_cast<int>(rows.size());
    return laid;
}
