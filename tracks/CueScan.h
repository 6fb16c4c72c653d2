#pragma once
// What a CUE sheet holds, read from its lines without libcue: how many tracks it names and
// whether its INDEX times are times. libcue keeps at most 99 tracks without a word and takes
// "00:75:80" as a time; the reader compares what it got with what the sheet holds.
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
};

// The sheet's text, its lines ending in LF alone (the reader turns CR LF and CR into LF).
CueScan ScanCueSheet(QStringView text);
