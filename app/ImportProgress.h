#pragma once
// The reading of a track import's files, away from the window's thread, with a progress window
// that can stop it. The window goes on drawing and answering while large files are read; a
// stop ends TagLib's reading of the file at hand, so it never waits for a whole file.
#include "app/ReadingProgress.h"
#include "tracks/TrackReaders.h"

#include <optional>

class ImportProgressForm : public ReadingProgressForm {
    Q_OBJECT
public:
    explicit ImportProgressForm(QWidget* owner);

protected:
    // Files and sources read so far, and of how many.
    QString StepText(int done, int total) const override;
};

// Reads the sources with the readers' module, loading it the first time. Nothing when the user
// stopped the reading. A module that cannot be loaded comes back as a failure of the reading.
std::optional<ImportReading> ReadImportSources(QWidget* owner, const QStringList& sources);
