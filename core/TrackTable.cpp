#include "core/TrackTable.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

namespace {

// More rows than any box holds: estimates stop counting there, so that a title measured in a
// box of next to no width gives a count an int holds.
constexpr int ManyRows = 1 << 20;

// The table's columns at one size: where each line's title starts, how wide it may run, and
// its rows when it wraps.
class TableAt {
public:
    TableAt(const TextGauge& gauge, const std::vector<TrackLineParts>& parts, int size)
        : gauge_(gauge), parts_(parts), size_(size)
    {
        gap_ = gauge.Width(size, QStringLiteral(" "));
        for (const TrackLineParts& p : parts) {
            if (!p.Number.isEmpty())
                numbers_ = std::max(numbers_, gauge.Width(size, p.Number));
            lengths_.push_back(p.Length.isEmpty() ? 0.0 : gauge.Width(size, p.Length));
            widestLength_ = std::max(widestLength_, lengths_.back());
        }
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const double limit = TitleWidth(i);
            rows_.push_back(limit > 0.0 ? gauge.Wrap(size, parts[i].Title, limit, &broken_) : QStringList{parts[i].Title});
            needed_ += static_cast<int>(rows_.back().size());
        }
    }

    int Needed() const { return needed_; }
    bool Broken() const { return broken_; }
    const QStringList& TitleRows(std::size_t i) const { return rows_[i]; }
    double TitleX(std::size_t i) const { return parts_[i].Number.isEmpty() ? 0.0 : numbers_ + gap_; }
    double TitleWidth(std::size_t i) const
    {
        const double right = parts_[i].Length.isEmpty() ? 0.0 : widestLength_ + gap_;
        return gauge_.BoxWidth() - TitleX(i) - right;
    }
    double LengthX(std::size_t i) const { return gauge_.BoxWidth() - lengths_[i]; }

    // The title on one row, or on rows rows, the last one shortened when it does not hold the rest.
    QStringList Fitted(std::size_t i, int rows, bool& cut) const
    {
        const QStringList& all = rows_[i];
        if (static_cast<int>(all.size()) <= rows)
            return all;
        cut = true;
        QStringList kept = all.mid(0, rows - 1);
        // What the rows left out held, joined as the title had it.
        qsizetype used = 0;
        const QString& title = parts_[i].Title;
        for (const QString& row : kept) {
            used = title.indexOf(row, used) + row.size();
            while (used < title.size() && title[used].isSpace())
                ++used;
        }
        kept << gauge_.Shortened(size_, title.mid(used), std::max(0.0, TitleWidth(i)), false);
        return kept;
    }

private:
    const TextGauge& gauge_;
    const std::vector<TrackLineParts>& parts_;
    int size_;
    double gap_ = 0.0;
    double numbers_ = 0.0;
    double widestLength_ = 0.0;
    std::vector<double> lengths_;
    std::vector<QStringList> rows_;
    int needed_ = 0;
    bool broken_ = false;
};

// The rows of a title at any size, estimated from its widths at the own size: widths grow in
// step with the size, so the search for the size measures each title once, and only the size
// it finds is laid out with real measures.
class TitleEstimate {
public:
    TitleEstimate(const TextGauge& gauge, const QString& title)
    {
        whole_ = gauge.Width(gauge.Own(), title);
        space_ = gauge.Width(gauge.Own(), QStringLiteral(" "));
        QTextBoundaryFinder lines(QTextBoundaryFinder::Line, title);
        while (lines.toNextBoundary() != -1) {
            const qsizetype end = lines.position();
            qsizetype blanks = 0;
            while (blanks < end && title[end - 1 - blanks].isSpace())
                ++blanks;
            ends_.push_back(gauge.Width(gauge.Own(), title.left(end)));
            blanks_.push_back(static_cast<double>(blanks));
        }
    }

    // share: the size over the own size. broken is set where a word is wider than a row.
    int Rows(double share, double width, bool& broken) const
    {
        if (whole_ * share <= width || ends_.empty())
            return 1;
        int rows = 0;
        double start = 0.0;
        std::size_t i = 0;
        while (i < ends_.size()) {
            std::size_t last = i;
            bool any = false;
            while (last < ends_.size() && (ends_[last] - blanks_[last] * space_ - start) * share <= width) {
                any = true;
                ++last;
            }
            if (!any) {
                // A word wider than the row breaks between its characters.
                broken = true;
                const double word = (ends_[i] - blanks_[i] * space_ - start) * share;
                const double pieces = std::ceil(word / std::max(width, 1.0));
                rows = static_cast<int>(std::min(static_cast<double>(ManyRows), rows + pieces));
                start = ends_[i];
                ++i;
                continue;
            }
            ++rows;
            start = ends_[last - 1];
            i = last;
        }
        return std::max(rows, 1);
    }

private:
    double whole_ = 0.0;
    double space_ = 0.0;
    std::vector<double> ends_;     // the width of the title up to each break, blanks included
    std::vector<double> blanks_;   // the blanks before each break
};

// The rows the table needs at a size, from the estimates.
int EstimatedRows(const TextGauge& gauge, const std::vector<TrackLineParts>& parts,
                  const std::vector<TitleEstimate>& titles, int size, bool& broken)
{
    const double share = gauge.PitchShare(size);
    const double gap = gauge.Width(gauge.Own(), QStringLiteral(" ")) * share;
    double numbers = 0.0;
    double lengths = 0.0;
    for (const TrackLineParts& p : parts) {
        if (!p.Number.isEmpty())
            numbers = std::max(numbers, gauge.Width(gauge.Own(), p.Number) * share);
        if (!p.Length.isEmpty())
            lengths = std::max(lengths, gauge.Width(gauge.Own(), p.Length) * share);
    }
    int rows = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const double x = parts[i].Number.isEmpty() ? 0.0 : numbers + gap;
        const double right = parts[i].Length.isEmpty() ? 0.0 : lengths + gap;
        const double width = gauge.BoxWidth() - x - right;
        rows = std::min(ManyRows, rows + (width > 0.0 ? titles[i].Rows(share, width, broken) : 1));
    }
    return rows;
}

}  // namespace

TrackLineParts SplitTrackLine(const QString& line)
{
    static const QRegularExpression form(
        QStringLiteral(R"(^\s*(?:(\d{1,3}[.)]?)\s+)?(.*?)(?:\s+(\d{1,3}:[0-5]\d(?::[0-5]\d)?\+?))?\s*$)"));
    const QRegularExpressionMatch m = form.match(line);
    if (!m.hasMatch())
        return {QString(), line, QString()};
    return {m.captured(1), m.captured(2), m.captured(3)};
}

QString TracksLeftOutText(int count)
{
    return QCoreApplication::translate("DrawLabel", "…ほか %1 曲").arg(count);
}

LaidText LayOutTrackTable(const QStringList& lines, const TextGauge& gauge)
{
    std::vector<TrackLineParts> parts;
    parts.reserve(static_cast<std::size_t>(lines.size()));
    for (const QString& line : lines)
        parts.push_back(SplitTrackLine(line));
    const int count = static_cast<int>(parts.size());

    // A title may break inside a word only at the floor.
    auto fits = [&](const TableAt& table, int size) {
        return table.Needed() <= gauge.Rows(size) && (!table.Broken() || size == gauge.Floor());
    };
    int size = gauge.Own();
    if (!fits(TableAt(gauge, parts, size), size)) {
        std::vector<TitleEstimate> titles;
        titles.reserve(parts.size());
        for (const TrackLineParts& p : parts)
            titles.emplace_back(gauge, p.Title);
        auto estimatedFits = [&](int t) {
            bool broken = false;
            return EstimatedRows(gauge, parts, titles, t, broken) <= gauge.Rows(t) && (!broken || t == gauge.Floor());
        };
        bool broken = false;
        const double need = EstimatedRows(gauge, parts, titles, size, broken);
        const double room = std::max(1.0, static_cast<double>(std::min(gauge.Rows(size), ManyRows)));
        size = gauge.Largest(static_cast<int>(size * std::sqrt(std::min(1.0, room / need))), estimatedFits);
        // The estimate may be a row off: the real measures have the last word.
        while (size > gauge.Floor() && !fits(TableAt(gauge, parts, size), size))
            --size;
    }
    const TableAt table(gauge, parts, size);
    const int room = std::max(1, gauge.Rows(size));

    LaidText laid;
    laid.Points = gauge.Points(size);
    laid.Size = size;
    laid.Own = gauge.Own();
    int row = 0;
    auto put = [&](std::size_t i, const QStringList& titleRows) {
        if (!parts[i].Number.isEmpty())
            laid.Pieces.push_back({0.0, row, parts[i].Number});
        for (qsizetype k = 0; k < titleRows.size(); ++k)
            laid.Pieces.push_back({table.TitleX(i), row + static_cast<int>(k), titleRows[k]});
        if (!parts[i].Length.isEmpty())
            laid.Pieces.push_back({table.LengthX(i), row, parts[i].Length});
        row += static_cast<int>(std::max<qsizetype>(1, titleRows.size()));
    };

    if (table.Needed() <= room) {
        for (std::size_t i = 0; i < parts.size(); ++i)
            put(i, table.TitleRows(i));
    } else if (count <= room) {
        // Every line gets its row; the rows left over go to the titles that need them, in order.
        int free = room - count;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const int wanted = static_cast<int>(table.TitleRows(i).size());
            const int given = std::min(wanted, 1 + free);
            free -= given - 1;
            put(i, table.Fitted(i, given, laid.Cut));
        }
    } else {
        const int shown = room - 1;
        for (std::size_t i = 0; i < static_cast<std::size_t>(shown); ++i)
            put(i, table.Fitted(i, 1, laid.Cut));
        QString rest = TracksLeftOutText(count - shown);
        if (gauge.Width(size, rest) > gauge.BoxWidth())
            rest = gauge.Shortened(size, rest, gauge.BoxWidth(), false);
        laid.Pieces.push_back({0.0, row++, rest});
        laid.Cut = true;
    }
    laid.Rows = row;
    return laid;
}
