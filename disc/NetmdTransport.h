#pragma once
// The USB side of a NetMD deck: vendor control transfers to and from its interface. The real
// one goes through libusb; tests and demonstrations replay a recorded deck through the same
// interface.
#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

enum class UsbOutcome {
    Done,
    TimedOut,   // the transfer's own time limit passed
    Gone,       // the device went away (unplugged, switched off)
    Failed,     // any other fault of the bus
};

struct UsbTransfer {
    UsbOutcome Outcome = UsbOutcome::Failed;
    QByteArray Bytes;   // what came in; empty for a transfer out
    QString Detail;     // the bus's own words for a fault, for the log
    bool Ok() const { return Outcome == UsbOutcome::Done; }
};

class NetmdTransport {
public:
    virtual ~NetmdTransport() = default;
    // Request type 0xc1 (vendor, interface, in): at most length bytes.
    virtual UsbTransfer ControlIn(unsigned char request, int length, int timeoutMs) = 0;
    // Request type 0x41 (vendor, interface, out).
    virtual UsbTransfer ControlOut(unsigned char request, const QByteArray& data, int timeoutMs) = 0;
};

// Finding a deck and opening it.
enum class DeckOpenFault {
    None,
    NoDeck,     // none of the known decks is connected
    NoAccess,   // one is, but this user may not open it
    Busy,       // another program holds it
    Failed,
};

struct DeckOpening {
    std::unique_ptr<NetmdTransport> Transport;
    QString DeckName;     // "054c:00c8" and the product's own name where it tells one
    DeckOpenFault Fault = DeckOpenFault::NoDeck;
    QString Detail;
};

// The USB vendor and product IDs of the known NetMD decks.
struct DeckId {
    unsigned short Vendor;
    unsigned short Product;
};
bool IsKnownDeck(unsigned short vendor, unsigned short product);
std::vector<DeckId> KnownDeckIds();

// The first known deck on the bus, opened and its interface claimed. When the environment
// names a recorded deck (see DeckReplay.h), that recording stands in for the bus.
DeckOpening OpenDeck();
DeckOpening OpenUsbDeck();
