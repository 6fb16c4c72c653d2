#pragma once
// What the track import tells about a list's lengths before it fills the label: how many
// tracks have no length, what the "+" of the total means, and which discs the total exceeds.
#include "tracks/TrackList.h"

#include <QStringList>

// "長さの分からない曲が 2 曲あります", then what the total means without those lengths (with
// its "+" when markUnknown); nothing when every length is known.
QStringList UnknownLengthsNotes(const TrackList& list, bool markUnknown);

// One line for each disc of 60, 74 and 80 minutes that the total does not fit in stereo,
// saying whether it fits in LP2 (twice the time) or LP4 (four times):
// "80分のMDに入りません（LP2 なら入ります）". Empty when it fits them all.
QStringList DiscFitNotes(const TrackList& list);

// The lengths known, added up exactly; rounded only where it is shown.
double KnownSeconds(const TrackList& list);
