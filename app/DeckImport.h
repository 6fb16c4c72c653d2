#pragma once
// "MDデッキから" of the track import: the disc in the connected NetMD deck, read away from the
// window's thread with a progress window that can stop it. The window goes on drawing and
// answering while a full disc is read.
#include "disc/NetmdTransport.h"
#include "tracks/TrackList.h"

#include "app/ReadingProgress.h"

#include <functional>

class DeckProgressForm : public ReadingProgressForm {
    Q_OBJECT
public:
    explicit DeckProgressForm(QWidget* owner);

protected:
    // Tracks read so far, and of how many.
    QString StepText(int done, int total) const override;
};

// Stands in for OpenDeck() when set: tests give a deck of their own.
extern std::function<DeckOpening()> DeckOpenStandIn;

// Reads the deck's disc. A deck that cannot be read is named in a message box; a reading the
// user stopped comes back with nothing and no message.
TrackReading ReadDeckForImport(QWidget* owner);
