#pragma once
// Track lines laid out as a table: the number at the left, the title after it with a hanging
// indent when it takes more than one row, the length right-aligned in the column. Only the
// title is ever shortened, so a length is never cut.
#include "core/TextWrap.h"

// "01 Title 3:45" in its parts. A line without a number or a length has them empty; the
// length is "m:ss" or "h:mm:ss", with the "+" of a total that leaves unknown lengths out.
struct TrackLineParts {
    QString Number;
    QString Title;
    QString Length;
};
TrackLineParts SplitTrackLine(const QString& line);

// The table at the largest size from the own size down to the floor at which every title,
// wrapped onto the rows the box has free, is whole. At the floor, titles that still do not
// fit take what free rows are left and are shortened on their last; when the lines outnumber
// the rows, the last row shown says how many were left out ("…ほか 12 曲").
LaidText LayOutTrackTable(const QStringList& lines, const TextGauge& gauge);

// The text of that last row.
QString TracksLeftOutText(int count);
