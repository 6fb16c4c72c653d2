#pragma once
// "MDデッキから" of the track import: the disc in the connected NetMD deck, read away from the
// window's thread with a progress window that can stop it. The window goes on drawing and
// answering while a full disc is read.
#include "disc/NetmdTransport.h"
#include "tracks/TrackList.h"

#include <QDialog>
#include <atomic>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

class DeckProgressForm : public QDialog {
    Q_OBJECT
public:
    explicit DeckProgressForm(QWidget* owner);

    QLabel* Message_Text = nullptr;
    QProgressBar* Progress_Bar = nullptr;
    QPushButton* Cancel_Key = nullptr;

    // Shown with each step the reading makes: tracks read so far, and of how many.
    void ShowProgress(int done, int total);
    bool CancelAsked() const { return cancel_.load(); }

signals:
    // Each step once it is shown: tracks read so far.
    void ProgressShown(int done);

private:
    std::atomic<bool> cancel_{false};
};

// Stands in for OpenDeck() when set: tests give a deck of their own.
extern std::function<DeckOpening()> DeckOpenStandIn;

// Reads the deck's disc. A deck that cannot be read is named in a message box; a reading the
// user stopped comes back with nothing and no message.
TrackReading ReadDeckForImport(QWidget* owner);
