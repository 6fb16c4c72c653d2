#pragma once
// The reading of a track import's files, away from the window's thread, with a progress window
// that can stop it. The window goes on drawing and answering while large files are read; a
// stop ends TagLib's reading of the file at hand, so it never waits for a whole file.
#include "tracks/TrackReaders.h"

#include <QDialog>
#include <atomic>
#include <functional>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

class ImportProgressForm : public QDialog {
    Q_OBJECT
public:
    explicit ImportProgressForm(QWidget* owner);

    QLabel* Message_Text = nullptr;
    QProgressBar* Progress_Bar = nullptr;
    QPushButton* Cancel_Key = nullptr;

    // Shown with each step the reading makes: files and sources read so far, and of how many.
    void ShowProgress(int done, int total);
    const std::atomic<bool>& StopAsked() const { return stop_; }

    // Called once the form is shown (done -1), and with each step: tests press Cancel through it.
    static std::function<void(ImportProgressForm&, int done, int total)> StepWatcher;

private:
    std::atomic<bool> stop_{false};
};

// Reads the sources with the readers' module, loading it the first time. Nothing when the user
// stopped the reading. A module that cannot be loaded comes back as a failure of the reading.
std::optional<ImportReading> ReadImportSources(QWidget* owner, const QStringList& sources);
