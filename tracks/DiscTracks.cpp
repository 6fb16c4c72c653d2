/*
 * Turns what was read of a MiniDisc into the track list that fills the label. DiscTrackReading is
 * the outer step: a failed disc gives one failure and no tracks, any other goes through
 * DiscTrackList. That one cleans every title, cuts the groups to the tracks present, and derives
 * album, performer and source from what the tracks have in common.
 */
#include "tracks/DiscTracks.h"

#include "disc/DiscTitle.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

QString WithoutLongPlayMark(const QString& title)
{
    // The match is case-sensitive and one mark at most is removed. A title that is nothing but the
    // mark becomes empty, so LabelTitle then tries the other width.
    for (const QString& mark : {QStringLiteral("LP:"), QStringLiteral("ＬＰ：")}) {
        if (title.startsWith(mark))
            return title.mid(mark.size()).trimmed();
    }
    return title;
}

// The mode a label names: the mono SP of a deck is still SP.
QString LabelMode(const QString& mode)
{
    // Only the first word counts, in any case: "lp2 stereo" gives "LP2". An unknown mode gives an
    // empty string.
    const QString upper = mode.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
    if (upper == QLatin1String("SP") || upper == QLatin1String("LP2") || upper == QLatin1String("LP4"))
        return upper;
    return QString();
}

}  // namespace

QString LabelTitle(const QString& halfWidth, const QString& fullWidth)
{
    auto usable = [](const QString& title) {
        const QString trimmed = title.trimmed();
        return !trimmed.isEmpty() && trimmed != QLatin1String("<Untitled>");
    };
    if (usable(fullWidth))
        return fullWidth.trimmed();
    if (usable(halfWidth))
        return WidenHalfWidthKana(halfWidth.trimmed());
    return QString();
}

QString LabelTrackTitle(const DiscTrack& track)
{
    return LabelTitle(WithoutLongPlayMark(track.Title.trimmed()), WithoutLongPlayMark(track.FullWidthTitle.trimmed()));
}

TrackList DiscTrackList(const DiscContents& disc)
{
    TrackList list;
    list.ExactLengths = true;
    for (const DiscTrack& track : disc.Tracks) {
        TrackEntry entry;
        entry.Title = LabelTrackTitle(track);
        entry.Performer = track.Artist.trimmed();
        entry.Seconds = track.Seconds;
        list.Tracks.push_back(entry);
    }
    const int count = static_cast<int>(list.Tracks.size());
    int covered = 0;   // tracks before this are in a group already
    for (const DiscGroup& group : disc.Groups) {
        // A group's range may reach past the last track (the disc was shortened since) or
        // overlap an earlier group: it keeps the tracks that are there and free.
        const int first = std::max({group.First, 1, covered + 1});
        const int last = std::min(group.Last, count);
        if (last < first)
            continue;
        // Group ranges count from 1 and include both ends, while TrackGroup counts from 0. With 10
        // tracks and groups 1-4 and 3-12, the second is cut to 5-10 and stored as First 4, Count
        // 6.
        list.Groups.push_back({LabelTitle(group.Name, group.FullWidthName), first - 1, last - first + 1});
        covered = last;
    }
    std::sort(list.Groups.begin(), list.Groups.end(), [](const TrackGroup& a, const TrackGroup& b) { return a.First < b.First; });

    list.Album = LabelTitle(disc.Title, disc.FullWidthTitle);
    // Gives a field's trimmed value when all tracks agree on it, else an empty string; one track
    // without the value is enough to leave it empty.
    auto shared = [&](auto field) {
        if (disc.Tracks.empty())
            return QString();
        const QString first = (disc.Tracks.front().*field).trimmed();
        for (const DiscTrack& track : disc.Tracks) {
            if ((track.*field).trimmed() != first)
                return QString();
        }
        return first;
    };
    if (list.Album.isEmpty())
        list.Album = shared(&DiscTrack::Album);
    list.AlbumPerformer = shared(&DiscTrack::Artist);

    list.Source = QStringLiteral("MD");
    if (!disc.HiMD && !disc.Tracks.empty()) {
        const QString mode = LabelMode(disc.Tracks.front().Mode);
        // Modes are compared as LabelMode reduces them. Tracks whose modes are all unknown also
        // agree, on an empty mode, hence the second test below; Source then stays "MD".
        const bool one = std::all_of(disc.Tracks.begin(), disc.Tracks.end(), [&](const DiscTrack& t) { return LabelMode(t.Mode) == mode; });
        if (one && !mode.isEmpty())
            list.Source += u' ' + mode;
    }
    return list;
}

TrackReading DiscTrackReading(const DiscReading& disc, const QString& where)
{
    TrackReading reading;
    if (!disc.Failure.isEmpty()) {
        reading.Failures.push_back({where, disc.Failure});
        return reading;
    }
    reading.List = DiscTrackList(disc.Disc);
    // A cancelled reading may well have no tracks, so that is not reported as an empty disc.
    if (reading.List.Tracks.empty() && !disc.Cancelled)
        reading.Failures.push_back({where, QCoreApplication::translate("DiscTracks", "ディスクに曲がありません．")});
    return reading;
}
