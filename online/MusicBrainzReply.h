#pragma once
// The JSON replies of MusicBrainz (web service version 2) and of the Cover Art Archive.
// Each reader takes the reply's bytes and gives a value, or the reason it could not.
#include "online/OnlineRelease.h"

#include <QByteArrayView>

// /ws/2/release?query=…: the candidates in the service's order (best match first).
Parsed<std::vector<ReleaseCandidate>> ReadReleaseSearch(QByteArrayView bytes);

// /ws/2/release/MBID?inc=artist-credits+recordings: the release with its media and tracks.
Parsed<OnlineRelease> ReadRelease(QByteArrayView bytes);

// /ws/2/discid/ID: the releases that hold the disc, as candidates (the reply has no tracks).
Parsed<std::vector<ReleaseCandidate>> ReadDiscIdReply(QByteArrayView bytes);

// The Cover Art Archive's index of a release: the ID of its front image; empty when the
// release has none.
Parsed<QString> ReadFrontImageId(QByteArrayView bytes);

// The name a credit prints: each credited name followed by its join phrase ("A feat. B").
class QJsonArray;
QString CreditText(const QJsonArray& credit);
