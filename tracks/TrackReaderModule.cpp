// The entry of the track readers' module (see TrackReaders.h).
#include "tracks/CoverPictures.h"
#include "tracks/TrackReaders.h"
#include "tracks/TrackSources.h"

#include <QtGlobal>

namespace {

// The tracks are read first because the picture search needs the skipped files they yield. A null
// control means the reading cannot be stopped.
ImportReading Read(const QStringList& sources, ReadControl* control)
{
    ImportReading result;
    result.Reading = ReadTrackSources(sources, control);
    const std::atomic<bool>* stop = control ? control->Stop : nullptr;
    if (!(control && control->Stopped()))
        result.Picture = FindCoverPicture(sources, result.Reading.Skipped, stop);
    // Asked again here, so a stop during the picture search marks the result too.
    result.Stopped = control && control->Stopped();
    return result;
}

constexpr TrackReaderEntry Entry{&Read};

}  // namespace

extern "C" Q_DECL_EXPORT const TrackReaderEntry* KovrinaTrackReaders()
{
    return &Entry;
}
