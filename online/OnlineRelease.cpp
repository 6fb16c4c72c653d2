/*
 * Boils a release's media down to what a candidate list and a label need: a short text of the
 * formats, the medium that matches a disc, and a flat track list. The functions keep no state and
 * only read their arguments. The index MediumIndexOfDisc gives can go straight into
 * ReleaseTrackList.
 */
#include "online/OnlineRelease.h"

#include <QCoreApplication>

QString FormatSummary(const std::vector<QString>& mediaFormats)
{
    // Runs of one format count together: three CDs are "3×CD", a CD and a DVD stay apart.
    QStringList parts;
    QString current;
    int run = 0;
    // Closes the run in hand. Before the first format run is 0 and nothing is added, so an empty
    // list gives an empty text.
    auto flush = [&] {
        if (run == 0)
            return;
        const QString name = current.isEmpty() ? QCoreApplication::translate("OnlineRelease", "不明") : current;
        parts << (run > 1 ? QStringLiteral("%1×%2").arg(run).arg(name) : name);
    };
    for (const QString& format : mediaFormats) {
        // Only neighbours count together: CD, CD, DVD, CD gives "2×CD + DVD + CD".
        if (run > 0 && format == current) {
            ++run;
            continue;
        }
        flush();
        current = format;
        run = 1;
    }
    flush();
    return parts.join(QStringLiteral(" + "));
}

int MediumIndexOfDisc(const OnlineRelease& release, const QString& discId)
{
    for (std::size_t i = 0; i < release.Media.size(); ++i) {
        if (release.Media[i].DiscIds.contains(discId))
            return static_cast<int>(i);
    }
    return 0;
}

TrackList ReleaseTrackList(const OnlineRelease& release, int medium)
{
    TrackList list;
    list.Album = release.Title;
    list.AlbumPerformer = release.Artist;
    for (std::size_t i = 0; i < release.Media.size(); ++i) {
        // An index past the last medium matches none: the album's title and artist stay, without
        // tracks.
        if (medium >= 0 && static_cast<std::size_t>(medium) != i)
            continue;
        for (const OnlineTrack& track : release.Media[i].Tracks) {
            TrackEntry entry;
            entry.Title = track.Title;
            entry.Performer = track.Artist;
            // Dividing by 1000.0 keeps the fraction: 215500 ms gives 215.5 s.
            if (track.Milliseconds)
                entry.Seconds = *track.Milliseconds / 1000.0;
            list.Tracks.push_back(std::move(entry));
        }
    }
    return list;
}
