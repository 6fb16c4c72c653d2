#pragma once
// Any mix of sources as one list: CUE sheets and text files each by themselves, audio files
// and folders together, in the order given.
#include "tracks/TrackList.h"
#include "tracks/TrackText.h"

// Reads a ".txt" file as a typed list, in UTF-8 or code page 932.
TrackReading ReadTextFile(const QString& path);

// ".cue" is a CUE sheet; a folder holding a Hi-MD disc is read through himdcli; a file that
// holds a MiniDisc tool's CSV export or listing is read as one, whatever its name; else
// ".txt" is a typed list (endings in any case); anything else, folders included, goes to the
// audio reader. A run of audio sources next to each other is one
// list, ordered by disc and track.
// With a control, each source and each audio file is a step of its count, and a stop ends the
// reading with what it has, which is then incomplete.
TrackReading ReadTrackSources(const QStringList& paths, ReadControl* control = nullptr);

bool IsCueSheetPath(const QString& path);
bool IsTextListPath(const QString& path);
bool IsTitlesCsvPath(const QString& path);
