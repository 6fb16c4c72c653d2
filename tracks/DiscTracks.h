#pragma once
// A MiniDisc's contents as a track list for the label.
#include "disc/DiscContents.h"
#include "tracks/TrackList.h"

// The text a label shows of a title stored in both widths: the full-width one where it is
// not empty; else the half-width one with its katakana widened. "<Untitled>" (what tools
// print for a disc without a title) and a blank title are no title.
QString LabelTitle(const QString& halfWidth, const QString& fullWidth);

// A track's title for the label: LabelTitle, without the "LP:" some decks put before the
// titles of long-play tracks.
QString LabelTrackTitle(const DiscTrack& track);

// Tracks numbered from 1 in disc order, exact lengths, the groups that hold tracks (cut to
// the disc's tracks), the disc title (or the album of a Hi-MD disc), the artist every track
// shares, and Source "MD" with the recording mode when all tracks share one ("MD LP2").
TrackList DiscTrackList(const DiscContents& disc);

// A reading of a disc as a reading of tracks; what failed is named by where.
TrackReading DiscTrackReading(const DiscReading& disc, const QString& where);
