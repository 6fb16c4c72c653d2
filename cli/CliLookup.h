#pragma once
// The look-ups of kovrina-cli: lookup (the candidates of a search), new --release (a label from
// a MusicBrainz release) and tracks --lookup (a track list replaced by what its disc ID finds).
// Each waits for the services in an event loop of its own; the services are those of the
// settings file ([Online]), as in the program.
#include "tracks/TrackList.h"

#include <QByteArray>

struct CliSession;

// The release's tracks, the medium --medium names (all of them for 0), and its front cover
// from the Cover Art Archive into *cover when it has one. False, with the reason told, when
// the release could not be had; a cover that could not be had is told and left out.
bool LoadReleaseTracks(CliSession& session, const QString& releaseId, TrackList& list, QByteArray* cover = nullptr);

// The list read from the sources replaced by the release its disc identity finds: the first
// MusicBrainz release that holds the disc, with the medium of the disc, else gnudb's first
// match. False, with the reason told, when the disc cannot be named or nothing is found.
bool LookUpDiscTracks(CliSession& session, TrackList& list);

// The look-ups as the lookup module exports them, for the tracks module, which links no network
// and reaches them through LoadReleaseTracks and LookUpDiscTracks of its own (CliLookupLoad.cpp).
// Each installs the session's platform layer in the lookup module for its run.
struct CliLookupEntries {
    bool (*LoadRelease)(CliSession& session, const QString& releaseId, TrackList& list, QByteArray* cover);
    bool (*LookUpDisc)(CliSession& session, TrackList& list);
};
//   extern "C" const CliLookupEntries* KovrinaCliLookups();
inline constexpr char LookupEntriesName[] = "KovrinaCliLookups";
