/*
 * Plays a recorded session back through the calls that would otherwise reach a deck. The recording
 * becomes a map from command bytes to reply bytes, limited to a window of packet indexes. One
 * pending reply then links the calls: sending a command fills it, polling tells its size, and
 * reading hands it over and empties it. USB is tried only when the environment names no recording.
 */
#include "disc/DeckReplay.h"

#include "platform/BoundedRead.h"

#include <QCoreApplication>
#include <QList>
#include <optional>

namespace {

// A recording of a whole session with a deck is a few hundred kilobytes.
constexpr qint64 MaxRecordingBytes = 16 << 20;

}  // namespace

// Without a dash, or a number before it, the window stays at its defaults and takes in every index
// from 0 up. "6900-" sets First to 6900 and leaves Last at -1.
PacketWindow PacketWindow::Parse(const QString& text)
{
    PacketWindow window;
    const qsizetype dash = text.indexOf(QLatin1Char('-'));
    if (dash < 0)
        return window;
    bool ok = false;
    const long long first = text.left(dash).trimmed().toLongLong(&ok);
    if (!ok)
        return window;
    window.First = first;
    const QString last = text.mid(dash + 1).trimmed();
    if (!last.isEmpty()) {
        const long long end = last.toLongLong(&ok);
        if (ok)
            window.Last = end;
    }
    return window;
}

std::map<QByteArray, QByteArray> DeckReplay::ParseExchanges(QByteArrayView text, const PacketWindow& window)
{
    std::map<QByteArray, QByteArray> replies;
    for (const QByteArrayView line : QByteArray(text.data(), text.size()).split('\n')) {
        const QByteArray trimmed = line.trimmed().toByteArray();
        if (trimmed.isEmpty() || trimmed.startsWith('#'))
            continue;
        const QList<QByteArray> fields = trimmed.simplified().split(' ');
        if (fields.size() < 3)
            continue;
        bool ok = false;
        const long long index = fields[0].toLongLong(&ok);
        if (!ok || index < window.First || (window.Last >= 0 && index > window.Last))
            continue;
        const QByteArray command = QByteArray::fromHex(fields[1]);
        const QByteArray reply = QByteArray::fromHex(fields[2]);
        // Assignment overwrites, so a repeated command keeps its last reply within the window. A
        // field without hex digits decodes to nothing and its line is dropped.
        if (!command.isEmpty() && !reply.isEmpty())
            replies[command] = reply;
    }
    return replies;
}

DeckReplay::DeckReplay(std::map<QByteArray, QByteArray> replies) : replies_(std::move(replies)) {}

UsbTransfer DeckReplay::ControlIn(unsigned char request, int length, int)
{
    UsbTransfer transfer;
    transfer.Outcome = UsbOutcome::Done;
    if (request == 0x01) {
        // The poll: byte 2 is the length of the reply that waits.
        transfer.Bytes = QByteArray("\x01\x81\x00\x00", 4);
        // Polling leaves the reply in place; with none waiting, this byte is 0.
        transfer.Bytes[2] = static_cast<char>(pending_.size());
        transfer.Bytes.truncate(std::max(length, 0));
    } else if (request == 0x81) {
        // The reply is spent even when length is shorter than it, so its tail cannot be fetched by
        // a second read.
        transfer.Bytes = pending_.left(std::max(length, 0));
        pending_.clear();
    } else {
        transfer.Outcome = UsbOutcome::Failed;
    }
    return transfer;
}

UsbTransfer DeckReplay::ControlOut(unsigned char request, const QByteArray& data, int)
{
    UsbTransfer transfer;
    if (request != 0x80 || data.isEmpty())
        return transfer;
    transfer.Outcome = UsbOutcome::Done;
    const auto found = replies_.find(data);
    if (found != replies_.end()) {
        pending_ = found->second;
    } else {
        unanswered_ << QString::fromLatin1(data.toHex());
        pending_ = data;
        // The status replaces the first byte, so 00 18 08 is answered by 0a 18 08. The check for
        // empty data above keeps this index valid.
        pending_[0] = 0x0a;
    }
    return transfer;
}

std::optional<DeckOpening> OpenReplayedDeck()
{
    const QString path = qEnvironmentVariable("KOVRINA_NETMD_REPLAY");
    if (path.isEmpty())
        return std::nullopt;
    DeckOpening opening;
    opening.DeckName = path;
    const FileRead file = ReadBoundedFile(path, MaxRecordingBytes);
    // An unreadable recording still returns an opening, with its fault, so OpenDeck() does not go
    // on to the bus.
    if (!file.Ok()) {
        opening.Fault = DeckOpenFault::Failed;
        opening.Detail = file.Reason;
        return opening;
    }
    const PacketWindow window = PacketWindow::Parse(qEnvironmentVariable("KOVRINA_NETMD_REPLAY_PACKETS"));
    opening.Transport = std::make_unique<DeckReplay>(DeckReplay::ParseExchanges(file.Bytes, window));
    opening.Fault = DeckOpenFault::None;
    return opening;
}

DeckOpening OpenDeck()
{
    if (std::optional<DeckOpening> replayed = OpenReplayedDeck())
        return std::move(*replayed);
    return OpenUsbDeck();
}
