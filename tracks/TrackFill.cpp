#include "tracks/TrackFill.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

// Lengths from CUE frames (1/75 s) add up to whole seconds only nearly: 4500 frames of three
// tracks must not round up to a second more.
constexpr double Slack = 1e-6;

long long WholeSecondsUp(double seconds)
{
    if (!(seconds > 0))
        return 0;
    return static_cast<long long>(std::ceil(seconds - Slack));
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

QString LengthText(double seconds)
{
    const long long whole = WholeSecondsUp(std::min(seconds, 1e12));
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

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

QString TrackLine(int number, int digits, const TrackEntry& track, const QString& albumPerformer, bool durations)
{
    QString line = QStringLiteral("%1 ").arg(number, digits, 10, QLatin1Char('0')) + track.Title;
    if (!track.Performer.isEmpty() && track.Performer != albumPerformer)
        line += QStringLiteral(" / ") + track.Performer;
    if (durations && track.Seconds)
        line += u' ' + LengthText(*track.Seconds);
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
    if (anyKnown)
        texts[Field_Time] = LengthText(known) + (anyUnknown ? QStringLiteral("+") : QString());

    const int count = static_cast<int>(list.Tracks.size());
    const bool tagged = NumberedByTags(list);
    const int highest = tagged && count > 0 ? list.Tracks.back().Number : count;
    const int digits = highest > 99 ? 3 : 2;
    const std::array<int, 3> spread = SpreadCounts(count, options);
    int next = 0;
    for (int column = 0; column < 3; ++column) {
        QStringList lines;
        for (int k = 0; k < spread[static_cast<std::size_t>(column)]; ++k, ++next)
            lines << TrackLine(tagged ? list.Tracks[static_cast<std::size_t>(next)].Number : next + 1, digits, list.Tracks[static_cast<std::size_t>(next)], list.AlbumPerformer,
                               options.Durations);
        texts[Field_Contents1 + column] = lines.join(QStringLiteral("\r\n"));
    }
    return texts;
}
