#pragma once
// A track list as read from a CUE sheet, audio files or a typed list, before it becomes the
// label's texts.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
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

// The album's picture that a track import found beside its tracks.
struct FoundPicture {
    QByteArray Bytes;   // the JPEG or PNG as stored; empty when none was found
    QString Source;     // the file it came from
    // Pictures that were there and could not be used (damaged, too large, no image), one line
    // each with the file's name and the reason.
    QStringList Problems;

    bool Found() const { return !Bytes.isEmpty(); }
};

// What a reading away from the window's thread tells and is told. Done and Total count the
// files and sources read; Progress hears each step. Stop, set from another thread, ends the
// reading at the next block TagLib asks of a file, so a stop never waits for a whole file:
// what was read then is incomplete and is not used.
struct ReadControl {
    std::function<void(int done, int total)> Progress;
    const std::atomic<bool>* Stop = nullptr;
    int Done = 0;
    int Total = 0;

    bool Stopped() const { return Stop && Stop->load(std::memory_order_relaxed); }
    void Step()
    {
        ++Done;
        if (Progress)
            Progress(Done, Total);
    }
};
