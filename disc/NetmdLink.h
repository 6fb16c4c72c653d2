#pragma once
// One exchange with a deck: the command, then polls until the reply is ready (an interim
// reply means "still working"), then the reply. Each exchange has a time limit of its own.
#include "disc/NetmdTransport.h"

enum class LinkFault {
    None,
    Silent,     // the deck did not answer within the limit
    Gone,       // the deck went away
    Bus,        // the bus failed
};

struct LinkReply {
    LinkFault Fault = LinkFault::None;
    QByteArray Bytes;   // the reply, status byte first
    QString Detail;
    bool Ok() const { return Fault == LinkFault::None; }
};

class NetmdLink {
public:
    explicit NetmdLink(NetmdTransport& transport, int exchangeTimeoutMs = 5000);

    // A reply left from an earlier program is read and dropped before the first command.
    void DropPending();
    LinkReply Exchange(const QByteArray& command);

private:
    LinkReply Poll(int& length, const class QDeadlineTimer& deadline);

    NetmdTransport& transport_;
    int timeoutMs_;
};
