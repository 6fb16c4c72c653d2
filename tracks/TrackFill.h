#pragma once
// The label's texts that a track list gives.
#include "core/LabelModel.h"
#include "tracks/TrackList.h"

#include <array>
#include <optional>

struct FillOptions {
    bool Durations = false;     // "01 Title 3:45"
    bool FillColumns = false;   // column 1 up to PerColumn, then 2, then 3; else spread evenly
    int PerColumn = 20;
    bool MarkUnknown = true;    // the total ends in "+" when some lengths are unknown
};

// For each of the eight fields, the text the import sets, or nothing where the field keeps
// what it holds (SubTitle and Source always, Title and Artist when the source does not
// know them, Time when no length is known).
using ImportedTexts = std::array<std::optional<QString>, LabelFieldCount>;

ImportedTexts FillTexts(const TrackList& list, const FillOptions& options);

// How many tracks go to Contents 1, 2 and 3. Spread evenly: ceil(N/3), then ceil of half
// the rest, then the rest. Filled: up to PerColumn each, whatever is left over in column 3.
std::array<int, 3> SpreadCounts(int tracks, const FillOptions& options);

// "m:ss", rounded to the nearest second, a half going up; minutes go past 59 ("74:00").
QString LengthText(double seconds);

// One line of Contents: "01 Title", "01 Title / Performer" when the track's performer is
// not the album's, with " 3:45" when lengths are asked for and known. digits is 2, or 3 for
// a list longer than 99.
QString TrackLine(int number, int digits, const TrackEntry& track, const QString& albumPerformer, bool durations);
