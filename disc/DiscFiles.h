#pragma once
// The files MiniDisc users already have: a CSV export of a transfer tool, and the listings that
// Debian's netmdcli and himdcli print (saved to a file), known by what they hold; and a
// Hi-MD disc itself, read through himdcli.
#include "disc/DiscContents.h"

#include <QByteArrayView>

enum class DiscFileKind { None, TitlesCsv, NetmdListing, HimdListing };

// What the start of a file is, whatever its name.
DiscFileKind SniffDiscText(QByteArrayView bytes);

// The CSV export: a header line naming the columns ("INDEX,GROUP RANGE,GROUP NAME,GROUP FULL
// WIDTH NAME,NAME,FULL WIDTH NAME,HIMD ALBUM,HIMD ARTIST,DURATION,ENCODING,BITRATE"; columns
// found by name, so one left out is no fault), the disc's row, then a row per track. A comma
// inside a field is written "\,".
DiscReading ParseTitlesCsv(const QString& text);

// netmdcli's listing: "Raw title: …", then "Track  0: UnPROT Stereo - 08:53:32 - mats" lines
// (numbered from 0, minutes, seconds and frames of 1/86 s; the hour is not printed).
DiscReading ParseNetmdListing(const QString& text);

// himdcli's listing: "   1: 0:07 AT3+ Jahzzar:Siesta (Travellers Guide 0) [uploadable]".
DiscReading ParseHimdListing(const QString& text);

// Bytes of a saved listing or export: UTF-8 when they are valid UTF-8, else code page 932
// (netmdcli prints the disc's own bytes).
QString DecodeDiscText(QByteArrayView bytes);

// The file at path, read by what it holds. None when it is none of these.
struct DiscFileReading {
    DiscFileKind Kind = DiscFileKind::None;
    DiscReading Reading;
};
DiscFileReading ReadDiscFile(const QString& path);

// A folder that holds a Hi-MD disc (a mounted disc, or a copy of its files): HI-MD.IND in it.
bool IsHimdFolder(const QString& path);
// Runs "himdcli FOLDER tracks" and reads what it prints.
DiscReading ReadHimdFolder(const QString& path);
