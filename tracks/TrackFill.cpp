#include "tracks/TrackFill.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

// As a deck shows a length: to the nearest second, a half going up. Lengths from CUE frames
// (1/75 s) that add up to a half second only nearly must not fall a second short.
constexpr double Slack = 1e-6;

long long NearestSecond(double seconds)
{
    if (!(seconds > 0))
        return 0;
    return static_cast<long long>(std::floor(seconds + 0.5 + Slack));
}

long long WholeSecondsNearest(double seconds)
{
    if (!(seconds > 0))
        return 0;
    return std::llround(std::min(seconds, 1e12));
}

QString ClockText(long long whole)
{
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

// Tracks whose tags number them all, in rising order (one disc of an album), keep those
// numbers: a file that could not be read leaves a gap, where counting would move every later
// track up a number. Otherwise the tracks are counted from 1.
bool NumberedByTags(const TrackList& list)
{
    int last = 0;
    for (const TrackEntry& track : list.Tracks) {
        if (track.Number <= last)
            return false;
        last = track.Number;
    }
    return !list.Tracks.empty();
}

}  // namespace

QString ExactLengthText(double seconds)
{
    const long long whole = WholeSecondsNearest(seconds);
    if (whole < 3600)
        return ClockText(whole);
    return QStringLiteral("%1:%2:%3")
        .arg(whole / 3600)
        .arg(whole / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

QString GroupHeading(const QString& name) { return QStringLiteral("■ ") + name; }

GroupUse ChosenGroupUse(const TrackList& list, const FillOptions& options)
{
    if (list.Groups.empty())
        return GroupUse::None;
    if (options.Groups != GroupUse::Auto)
        return options.Groups;
    // One group that holds the whole disc names the disc, as a subtitle does; anything else is
    // a structure of the tracks, which the columns show.
    const bool whole = list.Groups.size() == 1 && list.Groups.front().First == 0 &&
                       list.Groups.front().Count == static_cast<int>(list.Tracks.size());
    return whole ? GroupUse::SubTitle : GroupUse::Headings;
}

QString LengthText(double seconds)
{
    const long long whole = NearestSecond(std::min(seconds, 1e12));
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

// The counts add up to n in both modes, which FillTexts relies on when it indexes the tracks. Ten
// tracks spread evenly give 4, 3, 3; 65 tracks filled at 20 per column give 20, 20, 25.
std::array<int, 3> SpreadCounts(int tracks, const FillOptions& options)
{
    const int n = std::max(tracks, 0);
    if (options.FillColumns) {
        const int per = std::max(options.PerColumn, 1);
        const int first = std::min(n, per);
        const int second = std::min(n - first, per);
        return {first, second, n - first - second};
    }
    const int first = (n + 2) / 3;
    const int second = (n - first + 1) / 2;
    return {first, second, n - first - second};
}

QString TrackLine(int number, int digits, const TrackEntry& track, const QString& albumPerformer, bool durations, bool exact)
{
    QString line = QStringLiteral("%1 ").arg(number, digits, 10, QLatin1Char('0')) + track.Title;
    if (!track.Performer.isEmpty() && track.Performer != albumPerformer)
        line += QStringLiteral(" / ") + track.Performer;
    if (durations && track.Seconds)
        line += u' ' + (exact ? ExactLengthText(*track.Seconds) : LengthText(*track.Seconds));
    return line;
}

ImportedTexts FillTexts(const TrackList& list, const FillOptions& options)
{
    ImportedTexts texts;
    if (!list.Album.isEmpty())
        texts[Field_Title] = list.Album;
    if (!list.AlbumPerformer.isEmpty())
        texts[Field_Artist] = list.AlbumPerformer;

    double known = 0;
    bool anyKnown = false;
    bool anyUnknown = false;
    for (const TrackEntry& track : list.Tracks) {
        if (track.Seconds) {
            known += *track.Seconds;
            anyKnown = true;
        } else {
            anyUnknown = true;
        }
    }
    // A list without a single length says nothing about the time: "0:00+" would be noise.
    // The total is the exact lengths added up, rounded once: the rounded lengths of the
    // tracks may add up to a few seconds more or less.
    if (anyKnown) {
        const QString time = list.ExactLengths ? ClockText(WholeSecondsNearest(known)) : LengthText(known);
        texts[Field_Time] = time + (anyUnknown && options.MarkUnknown ? QStringLiteral("+") : QString());
    }
    if (!list.Source.isEmpty())
        texts[Field_Source] = list.Source;

    const GroupUse groups = ChosenGroupUse(list, options);
    if (groups == GroupUse::SubTitle) {
        QStringList names;
        for (const TrackGroup& group : list.Groups) {
            if (!group.Name.isEmpty())
                names << group.Name;
        }
        texts[Field_SubTitle] = names.join(QStringLiteral(" / "));
    }
    // The heading before each track that starts a named group.
    std::vector<QString> headings(list.Tracks.size());
    if (groups == GroupUse::Headings) {
        for (const TrackGroup& group : list.Groups) {
            if (group.First >= 0 && group.First < static_cast<int>(headings.size()) && !group.Name.isEmpty())
                headings[static_cast<std::size_t>(group.First)] = GroupHeading(group.Name);
        }
    }

    const int count = static_cast<int>(list.Tracks.size());
    const bool tagged = NumberedByTags(list);
    const int highest = tagged && count > 0 ? list.Tracks.back().Number : count;
    const int digits = highest > 99 ? 3 : 2;
    const std::array<int, 3> spread = SpreadCounts(count, options);
    int next = 0;
    for (int column = 0; column < 3; ++column) {
        QStringList lines;
        for (int k = 0; k < spread[static_cast<std::size_t>(column)]; ++k, ++next) {
            if (!headings[static_cast<std::size_t>(next)].isEmpty())
                lines << headings[static_cast<std::size_t>(next)];
            lines << TrackLine(tagged ? list.Tracks[static_cast<std::size_t>(next)].Number : next + 1, digits,
                               list.Tracks[static_cast<std::size_t>(next)], list.AlbumPerformer, options.Durations,
                               list.ExactLengths);
        }
        texts[Field_Contents1 + column] = lines.join(QStringLiteral("\r\n"));
    }
    return texts;
}

LabelTexts WithImported(LabelTexts texts, const ImportedTexts& imported)
{
    for (int field = 0; field < LabelFieldCount; ++field) {
        if (const std::optional<QString>& text = imported[static_cast<std::size_t>(field)])
            texts[field] = *text;
    }
    return texts;
}
