#pragma once
// Replies of the CDDB protocol as gnudb serves it over HTTP: the matches of a query and the
// xmcd record of a read.
#include "online/OnlineRelease.h"

#include <QByteArrayView>

struct CddbMatch {
    QString Category;   // "rock", "misc": the read names the record by it and the ID
    QString DiscId;     // eight hexadecimal digits
    QString Artist;
    QString Title;
};

// "200 cat id Artist / Title", or "210"/"211" and a list up to ".": the matches; "202" is
// none. Any other status is a refusal, told with the server's own words.
Parsed<std::vector<CddbMatch>> ReadCddbQuery(QByteArrayView bytes);

// An xmcd record, after a "210" status line or bare. The title and artist come from DTITLE
// ("Artist / Title"), the tracks from TTITLEn and their lengths from the frame offsets and
// the disc length. A record that is not UTF-8 is an old one in ISO 8859-1.
Parsed<OnlineRelease> ReadCddbRecord(QByteArrayView bytes);

// "Artist / Title" split at its first " / "; without one, the whole is the title.
std::pair<QString, QString> SplitArtistTitle(const QString& text);
