#pragma once
// Reading a disc in a NetMD deck: its title in both widths, its groups, and each track's
// titles, length (with the hours) and recording mode. It only asks; it never writes.
#include "disc/DiscContents.h"
#include "disc/NetmdTransport.h"

#include <functional>

struct DeckReadOptions {
    int ExchangeTimeoutMs = 5000;   // for each command and its reply
};

// Called before each track with the tracks read so far and their count; false stops the
// reading (it then comes back Cancelled).
using DeckProgress = std::function<bool(int done, int total)>;

DiscReading ReadDeck(NetmdTransport& transport, const DeckProgress& progress = {}, const DeckReadOptions& options = {});

// Opens the deck (OpenDeck) and reads it; a deck that cannot be opened comes back with the
// message for the user.
DiscReading ReadConnectedDeck(const DeckProgress& progress = {}, const DeckReadOptions& options = {});

// The user's message for a deck that could not be opened.
QString DeckOpenMessage(const DeckOpening& opening);
