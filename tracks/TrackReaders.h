#pragma once
// The readers of a track import's sources as the window reaches them: the readers (kvtracks)
// built as a module beside the program, loaded at the first import and kept until the program
// ends. TagLib and libcue come with the module, so a window that imports nothing never loads
// them. The module holds its own copies of the program's libraries; what crosses between them
// is the values below, built from the same sources.
#include "tracks/TrackList.h"

#include <QString>

// What one import reads: its tracks and the picture found beside them.
struct ImportReading {
    TrackReading Reading;
    FoundPicture Picture;
    bool Stopped = false;   // the control was stopped: nothing of it is to be used
};

// The table the module's one entry gives.
struct TrackReaderEntry {
    // ReadTrackSources with the control, then FindCoverPicture over the same sources (passing
    // over the files that the reading found to be no audio).
    ImportReading (*Read)(const QStringList& sources, ReadControl* control);
};

//   extern "C" const TrackReaderEntry* KovrinaTrackReaders();
inline constexpr char TrackReadersEntryName[] = "KovrinaTrackReaders";

// The readers, loaded at the first call from the folder of the running program; later calls
// give the same table. Null when the module cannot be loaded, with its file and the reason.
struct TrackReadersLoad {
    const TrackReaderEntry* Entry = nullptr;
    QString Path;
    QString Reason;
};
TrackReadersLoad LoadTrackReaders();
