#pragma once
// The label's texts that a track list gives.
#include "core/LabelModel.h"
#include "tracks/TrackList.h"

#include <array>
#include <optional>

// What a list's groups become on the label.
enum class GroupUse {
    Auto,       // one group over every track: the SubTitle; else headings
    Headings,   // a line "■ Name" in the columns before the group's first track
    SubTitle,   // the SubTitle is the groups' names, " / " between them
    None,
};

struct FillOptions {
    bool Durations = false;     // "01 Title 3:45"
    bool FillColumns = false;   // column 1 up to PerColumn, then 2, then 3; else spread evenly
    int PerColumn = 20;
    bool MarkUnknown = true;    // the total ends in "+" when some lengths are unknown
    GroupUse Groups = GroupUse::Auto;
};

// How the groups of this list are used under these options: Auto decided.
GroupUse ChosenGroupUse(const TrackList& list, const FillOptions& options);

// For each of the eight fields, the text the import sets, or nothing where the field keeps
// what it holds (SubTitle unless groups go there, Source unless the list names one, Title
// and Artist when the source does not know them, Time when no length is known).
using ImportedTexts = std::array<std::optional<QString>, LabelFieldCount>;

ImportedTexts FillTexts(const TrackList& list, const FillOptions& options);

// The label's texts with those the import sets put in their place.
LabelTexts WithImported(LabelTexts texts, const ImportedTexts& imported);

// How many tracks go to Contents 1, 2 and 3. Spread evenly: ceil(N/3), then ceil of half
// the rest, then the rest. Filled: up to PerColumn each, whatever is left over in column 3.
std::array<int, 3> SpreadCounts(int tracks, const FillOptions& options);

// "m:ss", rounded to the nearest second, a half going up; minutes go past 59 ("74:00").
QString LengthText(double seconds);

// An exact length: rounded to the nearest second, "m:ss", or "h:mm:ss" from an hour on.
QString ExactLengthText(double seconds);

// The heading line of a group in the columns.
QString GroupHeading(const QString& name);

// One line of Contents: "01 Title", "01 Title / Performer" when the track's performer is
// not the album's, with " 3:45" when lengths are asked for and known. digits is 2, or 3 for
// a list longer than 99.
// exact: the length as ExactLengthText gives it.
QString TrackLine(int number, int digits, const TrackEntry& track, const QString& albumPerformer, bool durations,
                  bool exact = false);
