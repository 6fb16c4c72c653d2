/*
 * Joins a further reading onto one already gathered, so that several sources fill one label.
 * Values already known in the first reading win, and the second one's tracks, groups and failures
 * are moved out of it.
 */
#include "tracks/TrackList.h"

void AppendReading(TrackReading& into, TrackReading&& more)
{
    if (into.List.Album.isEmpty())
        into.List.Album = more.List.Album;
    if (into.List.AlbumPerformer.isEmpty())
        into.List.AlbumPerformer = more.List.AlbumPerformer;
    if (into.List.Source.isEmpty())
        into.List.Source = more.List.Source;
    // Lists of either kind together are shown as lists of files are, unless all are exact.
    into.List.ExactLengths = into.List.Tracks.empty() ? more.List.ExactLengths : into.List.ExactLengths && more.List.ExactLengths;
    // Must be taken before the new tracks are added: after 5 tracks, a group starting at 0 has to
    // start at 5.
    const int offset = static_cast<int>(into.List.Tracks.size());
    for (TrackGroup& group : more.List.Groups) {
        group.First += offset;
        into.List.Groups.push_back(std::move(group));
    }
    for (TrackEntry& entry : more.List.Tracks)
        into.List.Tracks.push_back(std::move(entry));
    into.Skipped += more.Skipped;
    for (TrackReadFailure& failure : more.Failures)
        into.Failures.push_back(std::move(failure));
}
