#pragma once
// What a CUE sheet holds, read from its lines without libcue: how many tracks it names and
// whether its TRACK lines and INDEX times are what libcue reads. libcue keeps at most 99 tracks
// without a word, takes "00:75:80" as a time, stops at a NUL byte, and makes an audio track of a
// TRACK line it cannot read; the reader compares what it got with what the sheet holds.
#include <QString>
#include <QStringView>

// A CD has at most 99 tracks, and so has libcue.
constexpr int MaxCueTracks = 99;

struct CueScan {
    int Tracks = 0;        // TRACK lines
    int AudioTracks = 0;   // TRACK lines of mode AUDIO
    // The first INDEX line whose time has seconds of 60 or more or frames of 75 or more:
    // its 1-based number and its text; 0 when there is none.
    int BadIndexLine = 0;
    QString BadIndexText;
    // The first TRACK line (in any case) that is not "TRACK number mode" in libcue's own
    // capitals and modes; 0 when there is none.
    int BadTrackLine = 0;
    QString BadTrackText;
    // The first line holding a NUL; 0 when there is none.
    int ZeroLine = 0;
};

// The sheet's text, its lines ending in LF alone (the reader turns CR LF and CR into LF).
CueScan ScanCueSheet(QStringView text);
