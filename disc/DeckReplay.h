#pragma once
// A recorded deck played back as USB transfers: the tests read it, and so can the program, for
// a demonstration or a report, without a deck at hand.
//
// The recording is text, one exchange a line: the packet index of the capture, the command's
// bytes and the reply's bytes in hex ("#" starts a comment). A window of packet indexes picks
// one state of the disc out of a recording that went through several: each command gets the
// last reply recorded for the same bytes within the window. A command the window holds no
// reply for is refused, as a deck refuses what it cannot answer (status 0x0a before the
// command's own bytes).
//
// KOVRINA_NETMD_REPLAY=FILE (and KOVRINA_NETMD_REPLAY_PACKETS=FIRST-LAST, LAST may be left out)
// makes OpenDeck() open the recording in place of the bus.
#include "disc/NetmdTransport.h"

#include <QByteArrayView>
#include <QStringList>
#include <map>
#include <optional>

struct PacketWindow {
    long long First = 0;
    long long Last = -1;   // no end
    static PacketWindow Parse(const QString& text);   // "6900-", "0-2857"; all for anything else
};

class DeckReplay final : public NetmdTransport {
public:
    // The exchanges of a recording within the window.
    static std::map<QByteArray, QByteArray> ParseExchanges(QByteArrayView text, const PacketWindow& window);

    explicit DeckReplay(std::map<QByteArray, QByteArray> replies);

    UsbTransfer ControlIn(unsigned char request, int length, int timeoutMs) override;
    UsbTransfer ControlOut(unsigned char request, const QByteArray& data, int timeoutMs) override;

    // The commands asked that the recording does not answer, in hex, in the order asked.
    const QStringList& Unanswered() const { return unanswered_; }

private:
    std::map<QByteArray, QByteArray> replies_;
    QByteArray pending_;
    QStringList unanswered_;
};

// The recording the environment names, opened as a deck; nothing when it names none.
std::optional<DeckOpening> OpenReplayedDeck();
