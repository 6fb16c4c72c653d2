#pragma once
// Texts of track lists: the code page of a sheet or list file, and typed or pasted lists.
#include "tracks/TrackList.h"

#include <QByteArrayView>

// Bytes that are valid UTF-8, with or without a byte-order mark, are UTF-8; a UTF-16 text
// with its byte-order mark is UTF-16; anything else is code page 932, as Japanese rippers
// and editors write it.
QString DecodeTrackText(QByteArrayView bytes);

// One track per line; blank lines are no track. A leading number ("1.", "01 ", "1)", "1-")
// goes, and a trailing length ("3:45", "1:02:03", also in brackets) is read off.
TrackList ParsePlainText(const QString& text);

// A typed or pasted list, as a reading.
TrackReading ReadPastedText(const QString& text);

// "01 Title", "1.Title", "1) Title", "1- Title" without the number. A text that is a number
// and nothing else ("1999"), or whose number belongs to a word ("7th"), stays whole.
QString WithoutLeadingNumber(const QString& line);

// The length at the end of one line, "m:ss" or "h:mm:ss", and the line without it.
struct LineLength {
    QString Rest;
    std::optional<double> Seconds;
};
LineLength SplitTrailingLength(const QString& line);
