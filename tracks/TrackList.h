#pragma once
// A track list as read from a CUE sheet, audio files or a typed list, before it becomes the
// label's texts.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct TrackEntry {
    QString Title;
    QString Performer;               // empty when the source names none
    std::optional<double> Seconds;   // unknown when the source does not tell
    int Number = 0;                  // the track number the source's tags give, 0 for none
};

// A run of tracks that the source groups under a name (a MiniDisc's groups): First counts
// from 0 in Tracks.
struct TrackGroup {
    QString Name;
    int First = 0;
    int Count = 0;
    bool operator==(const TrackGroup&) const = default;
};

struct TrackList {
    QString Album;             // empty when unknown
    QString AlbumPerformer;    // empty when unknown
    std::vector<TrackEntry> Tracks;
    std::vector<TrackGroup> Groups;   // in track order, none overlapping
    QString Source;            // the Source the list gives ("MD LP2"); empty when it gives none
    // Lengths read off the disc itself are exact: they are shown rounded to the nearest
    // second, with hours, rather than rounded up as the lengths of files are.
    bool ExactLengths = false;
};

// A file that could not be read, and why, in words the user reads.
struct TrackReadFailure {
    QString Path;
    QString Reason;
};

struct TrackReading {
    TrackList List;
    QStringList Skipped;                   // files that are not audio, passed over
    std::vector<TrackReadFailure> Failures;

    bool Ok() const { return Failures.empty(); }
};

// The list of one reading followed by that of another: tracks in order, the album and its
// performer from the first that knows them.
void AppendReading(TrackReading& into, TrackReading&& more);
