#pragma once
// A disc's table of contents and the identities the services know it by: the MusicBrainz
// disc ID and the freedb (CDDB) disc ID, computed with libdiscid without a drive.
#include "tracks/TrackList.h"

#include <QString>
#include <optional>
#include <vector>

struct DiscToc {
    // The start of each audio track and the lead-out, in frames of 1/75 s from the start of
    // the disc, the 150 frames of the first pause included (the first track starts at 150).
    std::vector<long> Offsets;
    long LeadOut = 0;
};

struct DiscIds {
    QString MusicBrainz;   // "KdabZpwnFbLd2Z_2V2mQAE46ZWw-"
    QString Freedb;        // "38043805"
};

// The table of a disc whose tracks follow each other without gaps, from their lengths: each
// length in whole frames. None when a length is unknown, or for no track or more than 99.
std::optional<DiscToc> TocFromTracks(const TrackList& list);

// The two identities; none for a table that is not one of a disc.
std::optional<DiscIds> ComputeDiscIds(const DiscToc& toc);

// The part of a CDDB query after "cddb query": "ID COUNT OFFSET... SECONDS".
QString CddbQueryArguments(const DiscToc& toc, const QString& freedbId);
