#pragma once
// Whether the tracks of an import fit the label: the rows that the label's track tables give
// over to "…ほか N 曲" when its lines outnumber their rows, as printing would lay them out, and
// the older boxes that leave the tracks' lines out without a row that says so.
#include "core/LabelModel.h"

#include <QStringList>

// How many tracks the style leaves out with these texts: the N of every "…ほか N 曲" row
// that it prints, added up (0 when it shows them all), and those rows in the order printed.
struct LeftOutTracks {
    int Count = 0;
    QStringList Rows;
    // A "WxH" or "WxHw" box that holds a Contents text left lines out: such a box prints no
    // row that counts them, so only the fact is known.
    bool Uncounted = false;
};
LeftOutTracks TracksLeftOut(const LabelTexts& texts, const LabelStyle& style);
