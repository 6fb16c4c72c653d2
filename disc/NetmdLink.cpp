/*
 * Carries one command at a time to a deck and waits for its reply. Exchange sends the command,
 * then has Poll wait for a length and reads that many bytes, going round again while the reply is
 * interim. These steps share one deadline, so time spent in one is gone for the next, and a failed
 * transfer ends the exchange at once. DropPending belongs before the first Exchange, or a stale
 * reply would be taken for the new command's answer. The link keeps only a reference to the
 * transport, which must outlive it.
 */
#include "disc/NetmdLink.h"

#include "disc/NetmdProtocol.h"

#include <QDeadlineTimer>
#include <QThread>
#include <algorithm>

namespace {

constexpr unsigned char PollRequest = 0x01;
constexpr unsigned char CommandRequest = 0x80;
constexpr unsigned char ReplyRequest = 0x81;

// A transfer that is Done leaves Fault at None; Detail is passed on in either case.
LinkReply FaultOf(const UsbTransfer& transfer)
{
    LinkReply reply;
    reply.Detail = transfer.Detail;
    switch (transfer.Outcome) {
    case UsbOutcome::Done: break;
    case UsbOutcome::TimedOut: reply.Fault = LinkFault::Silent; break;
    case UsbOutcome::Gone: reply.Fault = LinkFault::Gone; break;
    case UsbOutcome::Failed: reply.Fault = LinkFault::Bus; break;
    }
    return reply;
}

// Never below 1 ms, because libusb takes a timeout of 0 as no limit at all.
int Remaining(const QDeadlineTimer& deadline) { return static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)); }

}  // namespace

NetmdLink::NetmdLink(NetmdTransport& transport, int exchangeTimeoutMs) : transport_(transport), timeoutMs_(exchangeTimeoutMs) {}

LinkReply NetmdLink::Poll(int& length, const QDeadlineTimer& deadline)
{
    // A deck busy with the disc answers the poll with length 0 for a while; the waits grow so
    // that a quick reply is read at once and a slow one costs few polls.
    int wait = 1;
    for (;;) {
        const UsbTransfer poll = transport_.ControlIn(PollRequest, 4, Remaining(deadline));
        if (!poll.Ok())
            return FaultOf(poll);
        // The cast keeps lengths of 128 and more positive: 0xc8 is 200. An answer under three
        // bytes counts as "not ready yet".
        length = poll.Bytes.size() >= 3 ? static_cast<unsigned char>(poll.Bytes[2]) : 0;
        if (length > 0)
            return {};
        // Tested after the poll, so a deck is asked at least once even when sending used up the
        // time.
        if (deadline.hasExpired()) {
            LinkReply silent;
            silent.Fault = LinkFault::Silent;
            return silent;
        }
        // The waits run 1, 2, 4 and so on up to 64 ms, cut to what the deadline leaves.
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(wait, std::max<qint64>(deadline.remainingTime(), 1))));
        wait = std::min(wait * 2, 64);
    }
}

void NetmdLink::DropPending()
{
    // Faults are ignored here; a deck that is really gone shows it at the first Exchange.
    const UsbTransfer poll = transport_.ControlIn(PollRequest, 4, timeoutMs_);
    if (poll.Ok() && poll.Bytes.size() >= 3 && poll.Bytes[2] != 0)
        transport_.ControlIn(ReplyRequest, static_cast<unsigned char>(poll.Bytes[2]), timeoutMs_);
}

LinkReply NetmdLink::Exchange(const QByteArray& command)
{
    const QDeadlineTimer deadline(timeoutMs_);
    const UsbTransfer sent = transport_.ControlOut(CommandRequest, command, Remaining(deadline));
    if (!sent.Ok())
        return FaultOf(sent);
    for (;;) {
        int length = 0;
        LinkReply polled = Poll(length, deadline);
        if (!polled.Ok())
            return polled;
        const UsbTransfer read = transport_.ControlIn(ReplyRequest, length, Remaining(deadline));
        if (!read.Ok())
            return FaultOf(read);
        if (!read.Bytes.isEmpty() && static_cast<unsigned char>(read.Bytes[0]) == Netmd::Status::Interim) {
            // Poll looks at the deadline only when the length is 0, so without this test a deck
            // sending interim replies promptly could hold the loop past the limit.
            if (deadline.hasExpired()) {
                LinkReply silent;
                silent.Fault = LinkFault::Silent;
                return silent;
            }
            continue;
        }
        // An empty read still comes back as Ok, so the caller must check for bytes before it looks
        // at the status.
        LinkReply reply;
        reply.Bytes = read.Bytes;
        return reply;
    }
}
