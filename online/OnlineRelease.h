#pragma once
// What the music services tell about an album, read from their replies: the candidates of a
// search and a release with its media and tracks.
#include "tracks/TrackList.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// One line of a candidate list: enough to tell pressings of an album apart.
struct ReleaseCandidate {
    QString Id;          // the MusicBrainz release ID
    QString Title;
    QString Artist;
    QString Date;        // "2019-05-27", "2001" or empty
    QString Country;     // "JP", "XE" or empty
    QString Format;      // "CD", "2×CD", "CD + DVD-Video"
    int TrackCount = 0;
    QStringList DiscIds; // the disc IDs of its media, when the reply names them
};

struct OnlineTrack {
    QString Title;
    QString Artist;                  // the track's own credit, empty when none
    std::optional<int> Milliseconds; // unknown when the service does not know
};

struct OnlineMedium {
    int Position = 0;
    QString Format;   // "CD", "DVD-Video", empty when unknown
    QString Title;    // a medium's own title ("Bonus Disc"), mostly empty
    QStringList DiscIds;
    std::vector<OnlineTrack> Tracks;
};

struct OnlineRelease {
    QString Id;       // MusicBrainz release ID; empty for a gnudb record
    QString Title;
    QString Artist;
    QString Date;
    QString Country;
    bool HasFront = false;   // the Cover Art Archive holds a front cover for it
    std::vector<OnlineMedium> Media;
};

// A reply that was read, or why it was not.
template <typename T>
struct Parsed {
    std::optional<T> Value;
    QString Reason;   // for the user, when there is no value
};

// The candidate's "format" column from its media: "CD", "2×CD", "CD + DVD-Video".
QString FormatSummary(const std::vector<QString>& mediaFormats);

// The medium to fill the label from for a disc ID: the first whose discs include it, else 0.
int MediumIndexOfDisc(const OnlineRelease& release, const QString& discId);

// The track list a medium gives the label; medium < 0 takes every medium in turn, as one
// MiniDisc often holds a double album.
TrackList ReleaseTrackList(const OnlineRelease& release, int medium);
