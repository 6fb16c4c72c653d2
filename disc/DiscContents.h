#pragma once
// What a MiniDisc holds, as the disc or the tool that read it tells: titles in both widths,
// groups, and the tracks' lengths. The rules that make label texts of it live in tracks/.
#include <QString>
#include <optional>
#include <vector>

// A length as a deck counts it: hours, minutes, seconds and frames of 1/86 second.
struct DeckTime {
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;
    int Frames = 0;

    long long TotalFrames() const { return ((Hours * 60LL + Minutes) * 60 + Seconds) * FramesPerSecond + Frames; }
    double InSeconds() const { return static_cast<double>(TotalFrames()) / FramesPerSecond; }
    bool operator==(const DeckTime&) const = default;

    static constexpr int FramesPerSecond = 86;
};

struct DiscTrack {
    QString Title;            // as stored: half-width (ASCII and half-width katakana)
    QString FullWidthTitle;   // empty when the disc holds none
    QString Artist;           // Hi-MD only
    QString Album;            // Hi-MD only
    // The length in seconds, as exact as the source tells it (whole seconds from a CSV
    // export or a Hi-MD listing); unknown when the source does not tell.
    std::optional<double> Seconds;
    // The deck's own count, when the length came from a deck: what a disc ID is made of.
    std::optional<DeckTime> Time;
    QString Mode;             // "SP", "LP2", "LP4" on NetMD; the codec on Hi-MD; empty if unknown
};

// A group as the disc title holds it: 1-based, inclusive track numbers. An empty group
// ("；Name//") has Last below First.
struct DiscGroup {
    QString Name;
    QString FullWidthName;    // the same group's name in the full-width title, if it has one
    int First = 1;
    int Last = 0;
    bool operator==(const DiscGroup&) const = default;
};

struct DiscContents {
    QString Title;            // the disc's own title (the "0;" entry, or a plain title); may be empty
    QString FullWidthTitle;   // the same in the full-width area; may be empty
    std::vector<DiscGroup> Groups;
    std::vector<DiscTrack> Tracks;
    bool HiMD = false;
};

// Why a disc or a file could not be read, in words the user reads.
struct DiscReading {
    DiscContents Disc;
    QString Failure;          // empty on success
    bool Cancelled = false;   // the user stopped it; no message is due
    bool Ok() const { return Failure.isEmpty() && !Cancelled; }
};
