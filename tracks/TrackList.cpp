/*
 * Joins two readings: album and performer are filled in separately, so they may come from
 * different readings, and the entries of more are moved out.
 */
#include "tracks/TrackList.h"

void AppendReading(TrackReading& into, TrackReading&& more)
{
    if (into.List.Album.isEmpty())
        into.List.Album = more.List.Album;
    if (into.List.AlbumPerformer.isEmpty())
        into.List.AlbumPerformer = more.List.AlbumPerformer;
    for (TrackEntry& entry : more.List.Tracks)
        into.List.Tracks.push_back(std::move(entry));
    into.Skipped += more.Skipped;
    for (TrackReadFailure& failure : more.Failures)
        into.Failures.push_back(std::move(failure));
}
