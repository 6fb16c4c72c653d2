#pragma once
// CUE sheets, read with libcue.
#include "tracks/TrackList.h"

#include <QByteArrayView>

// Reads the sheet at path. The album and its performer come from the disc's TITLE and
// PERFORMER, each track's title, performer and length from its own; the audio files the
// sheet names are looked for beside it.
TrackReading ReadCueSheet(const QString& path);

// The same on the sheet's bytes; folder is where its audio files are looked for. path only
// names the sheet in a failure.
TrackReading ParseCueSheet(QByteArrayView bytes, const QString& folder, const QString& path);
