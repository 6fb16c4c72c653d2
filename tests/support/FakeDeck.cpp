/*
 * Plays a NetMD deck in memory. ControlOut records a command and keeps the answer made for it;
 * ControlIn then tells how long that answer is, or hands it over and forgets it. DiscReply works
 * out an answer from a FakeDisc, using the builders in FakeReplies, which start from the command's
 * own leading bytes and overwrite byte 0 with the status. RecordedDeck instead names a capture
 * file and window through environment variables.
 */
#include "tests/support/FakeDeck.h"

#include "disc/NetmdProtocol.h"


namespace FakeReplies {

namespace {

// High byte first: 300 becomes 01 2c.
void Word(QByteArray& bytes, int value)
{
    bytes.append(static_cast<char>((value >> 8) & 0xff));
    bytes.append(static_cast<char>(value & 0xff));
}

// Two decimal digits in one byte, so 45 becomes 0x45; values must lie in 0 to 99.
char Bcd(int value) { return static_cast<char>(((value / 10) << 4) | (value % 10)); }

}  // namespace

QByteArray Head(const QByteArray& command)
{
    QByteArray reply = command.left(13);
    reply[0] = static_cast<char>(Netmd::Status::Accepted);
    return reply;
}

QByteArray Refusal(const QByteArray& command)
{
    QByteArray reply = command;
    reply[0] = static_cast<char>(Netmd::Status::Rejected);
    return reply;
}

QByteArray Echo(const QByteArray& command)
{
    QByteArray reply = command;
    reply[0] = static_cast<char>(Netmd::Status::Accepted);
    return reply;
}

// The first piece of a title, or all of it. For 5 bytes the lengths are 11 and 9: 9 covers 00 0a,
// the total and the text, and 11 adds the second length word itself. The last word is the whole
// title's size, which a negative total takes from bytes.
QByteArray Title(const QByteArray& command, const QByteArray& bytes, int total)
{
    QByteArray reply = Head(command);
    reply.append("\x10\x00", 2);
    Word(reply, static_cast<int>(bytes.size()) + 6);
    Word(reply, 0);
    Word(reply, static_cast<int>(bytes.size()) + 4);
    reply.append("\x00\x0a", 2);
    Word(reply, total < 0 ? static_cast<int>(bytes.size()) : total);
    return reply + bytes;
}

// A later piece carries only its own length; the total was given with the first.
QByteArray TitleChunk(const QByteArray& command, const QByteArray& bytes)
{
    QByteArray reply = Head(command);
    reply.append("\x10\x00", 2);
    Word(reply, static_cast<int>(bytes.size()));
    Word(reply, 0);
    return reply + bytes;
}

QByteArray Length(const QByteArray& command, int hours, int minutes, int seconds, int frames)
{
    QByteArray reply = Head(command) + QByteArray::fromHex("1000000c0000000a000100060000");
    for (int part : {hours, minutes, seconds, frames})
        reply.append(Bcd(part));
    return reply;
}

QByteArray Encoding(const QByteArray& command, int encoding, int channels)
{
    QByteArray reply = Head(command) + QByteArray::fromHex("1000000a00000008800700040110");
    reply.append(static_cast<char>(encoding));
    reply.append(static_cast<char>(channels));
    return reply;
}

// Keeps 11 bytes of the command where Head keeps 13, so it sets the status itself.
QByteArray Count(const QByteArray& command, int tracks)
{
    QByteArray reply = command.left(11) + QByteArray::fromHex("100000080000000600100002");
    reply[0] = static_cast<char>(Netmd::Status::Accepted);
    Word(reply, tracks);
    return reply;
}

QByteArray Status(const QByteArray& command, bool disc)
{
    QByteArray reply = command.left(14) + QByteArray::fromHex("100000090000000788040003");
    reply[0] = static_cast<char>(Netmd::Status::Accepted);
    reply.append(static_cast<char>(disc ? 0x40 : 0x80));
    reply.append(QByteArray::fromHex("ff40"));
    return reply;
}

}  // namespace FakeReplies

// The order of the tests matters: status, count and the 001808 commands are dealt with before the
// check for a disc, and whatever matches nothing is refused.
QByteArray DiscReply(const FakeDisc& disc, const QByteArray& command)
{
    using namespace FakeReplies;
    // Reads bytes 7 and 8, so callers check the command's size first. The casts keep a byte of
    // 0x80 or more from turning negative. The result counts from 0.
    auto track = [&]() { return (static_cast<unsigned char>(command[7]) << 8) | static_cast<unsigned char>(command[8]); };
    if (command == Netmd::DeckStatusCommand())
        return Status(command, disc.Loaded);
    if (command == Netmd::TrackCountCommand())
        return disc.Loaded ? Count(command, static_cast<int>(disc.Tracks.size())) : Refusal(command);
    if (command.startsWith(QByteArray::fromHex("001808")))
        return Echo(command);
    if (!disc.Loaded)
        return Refusal(command);
    if (command.startsWith(QByteArray::fromHex("00180602201801"))) {
        const bool wide = command[8] != 0;
        const QByteArray& title = wide ? disc.FullWidthTitle : disc.Title;
        // A missing full-width title is refused, while an empty plain one is answered with no
        // text.
        if (wide && title.isEmpty())
            return Refusal(command);
        const int remaining = (static_cast<unsigned char>(command[15]) << 8) | static_cast<unsigned char>(command[16]);
        const int done = (static_cast<unsigned char>(command[17]) << 8) | static_cast<unsigned char>(command[18]);
        // With 50 bytes of title and a chunk size of 20, the request 0/0 gets 20 bytes and the
        // total 50, then 30 remaining after 20 done gets 20 more, and 10 after 40 gets the rest. A
        // chunk size of 0 sends everything at once.
        const int size = disc.TitleChunkSize > 0 ? disc.TitleChunkSize : static_cast<int>(title.size());
        if (remaining == 0 && done == 0)
            return Title(command, title.left(size), static_cast<int>(title.size()));
        return TitleChunk(command, title.mid(done, std::min(size, remaining)));
    }
    if (command.size() >= 9 && (command.startsWith(QByteArray::fromHex("00180602201802")) ||
                                command.startsWith(QByteArray::fromHex("00180602201803")))) {
        const int n = track();
        if (n >= static_cast<int>(disc.Tracks.size()))
            return Refusal(command);
        const bool wide = command[6] == 0x03;
        const QByteArray& title = wide ? disc.Tracks[static_cast<std::size_t>(n)].FullWidthTitle : disc.Tracks[static_cast<std::size_t>(n)].Title;
        if (wide && title.isEmpty())
            return Refusal(command);
        return Title(command, title);
    }
    if (command.size() >= 9 && command.startsWith(QByteArray::fromHex("00180601201001"))) {
        // The track's flags (protection): none.
        if (track() >= static_cast<int>(disc.Tracks.size()))
            return Refusal(command);
        QByteArray reply = command.left(9) + QByteArray::fromHex("10000001000800");
        reply[0] = static_cast<char>(Netmd::Status::Accepted);
        return reply;
    }
    if (command.size() >= 13 && command.startsWith(QByteArray::fromHex("00180602201001"))) {
        const int n = track();
        if (n >= static_cast<int>(disc.Tracks.size()))
            return Refusal(command);
        const FakeTrack& t = disc.Tracks[static_cast<std::size_t>(n)];
        // Byte 10 chooses between encoding and length. The cast is needed because a signed char
        // never equals the int 0x80.
        if (command[10] == static_cast<char>(0x80))
            return Encoding(command, t.Encoding);
        return Length(command, t.Hours, t.Minutes, t.Seconds, t.Frames);
    }
    return Refusal(command);
}

UsbTransfer FakeDeck::ControlIn(unsigned char request, int length, int)
{
    UsbTransfer transfer;
    transfer.Outcome = UsbOutcome::Done;
    // Polling consumes nothing. A silent deck keeps reporting length 0 even though its answer is
    // waiting.
    if (request == 0x01) {
        QByteArray poll("\x01\x81\x00\x00", 4);
        if (!Silent)
            poll[2] = static_cast<char>(interims_ > 0 ? 1 : pending_.size());
        transfer.Bytes = poll.left(length);
        return transfer;
    }
    // With InterimFirst at 2, two reads give a lone interim byte each and the third gives the real
    // answer, which stays in pending_ meanwhile.
    if (interims_ > 0) {
        --interims_;
        transfer.Bytes = QByteArray(1, static_cast<char>(Netmd::Status::Interim));
        return transfer;
    }
    // A negative CutAfter means no cut. Whatever is cut off or exceeds length is lost, since the
    // next line empties the buffer.
    transfer.Bytes = pending_.left(CutAfter >= 0 ? std::min(CutAfter, length) : length);
    pending_.clear();
    return transfer;
}

UsbTransfer FakeDeck::ControlOut(unsigned char, const QByteArray& data, int)
{
    // A new command replaces an answer not yet read and starts the interim count again.
    Commands << data;
    pending_ = answer_(data);
    interims_ = InterimFirst;
    UsbTransfer transfer;
    transfer.Outcome = UsbOutcome::Done;
    return transfer;
}

RecordedDeck::RecordedDeck(const QString& window, const QString& file)
{
    qputenv("KOVRINA_NETMD_REPLAY", file.toLocal8Bit());
    qputenv("KOVRINA_NETMD_REPLAY_PACKETS", window.toLatin1());
}

RecordedDeck::~RecordedDeck()
{
    // The variables are removed whatever they held before, so two of these objects must not
    // overlap.
    qunsetenv("KOVRINA_NETMD_REPLAY");
    qunsetenv("KOVRINA_NETMD_REPLAY_PACKETS");
}
