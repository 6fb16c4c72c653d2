/*
 * Builds the commands as byte strings and picks values out of the replies at fixed offsets.
 * Nothing here keeps state or talks to the deck: the caller sends a command, compares the reply
 * with that same command through CheckEcho, and hands it to the matching reader. Each reader of a
 * reply checks the accepted status and the size before it touches the data, and returns nothing
 * otherwise. A refusal and a cut reply thus look alike, and a caller that must tell them apart has
 * to look at the status byte itself.
 */
#include "disc/NetmdProtocol.h"

namespace Netmd {

namespace {

// Only the low byte of each value is kept, so a caller can write a 16-bit number as "n >> 8, n":
// 300 becomes 0x01, 0x2c.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(values.size()));
    for (int v : values)
        bytes.append(static_cast<char>(v & 0xff));
    return bytes;
}

unsigned char At(QByteArrayView bytes, qsizetype i) { return static_cast<unsigned char>(bytes[i]); }

// High byte first: 0x01, 0x2c is 300. Both i and i + 1 must lie inside the reply, which callers
// check beforehand.
int Word(QByteArrayView bytes, qsizetype i) { return (At(bytes, i) << 8) | At(bytes, i + 1); }

bool IsAccepted(QByteArrayView reply) { return !reply.isEmpty() && At(reply, 0) == Status::Accepted; }

}  // namespace

// The fifth byte selects the descriptor, and the seventh is 0x01 to open and 0x00 to close;
// CloseDescriptor differs in nothing else.
QByteArray OpenDescriptor(Descriptor descriptor)
{
    return descriptor == Descriptor::DiscTitle ? Bytes({0x00, 0x18, 0x08, 0x10, 0x18, 0x01, 0x01, 0x00})
                                               : Bytes({0x00, 0x18, 0x08, 0x10, 0x10, 0x01, 0x01, 0x00});
}

QByteArray CloseDescriptor(Descriptor descriptor)
{
    return descriptor == Descriptor::DiscTitle ? Bytes({0x00, 0x18, 0x08, 0x10, 0x18, 0x01, 0x00, 0x00})
                                               : Bytes({0x00, 0x18, 0x08, 0x10, 0x10, 0x01, 0x00, 0x00});
}

QByteArray DeckStatusCommand()
{
    return Bytes({0x00, 0x18, 0x09, 0x80, 0x01, 0x02, 0x30, 0x88, 0x00, 0x00, 0x30, 0x88, 0x04, 0x00, 0xff, 0x00,
                  0x00, 0x00, 0x00, 0x00});
}

QByteArray TrackCountCommand()
{
    return Bytes({0x00, 0x18, 0x06, 0x02, 0x10, 0x10, 0x01, 0x30, 0x00, 0x10, 0x00, 0xff, 0x00, 0x00, 0x00, 0x00, 0x00});
}

// The last four bytes are the two counts, high byte first: 300 remaining and 100 done end in 01 2c
// 00 64. Each count has 16 bits, so larger values would lose their upper part.
QByteArray DiscTitleCommand(bool fullWidth, int remaining, int done)
{
    return Bytes({0x00, 0x18, 0x06, 0x02, 0x20, 0x18, 0x01, 0x00, fullWidth ? 0x01 : 0x00, 0x30, 0x00, 0x0a, 0x00,
                  0xff, 0x00, remaining >> 8, remaining, done >> 8, done});
}

// The track number sits in bytes 7 and 8, inside the part that the reply echoes, and the width is
// chosen by byte 6.
QByteArray TrackTitleCommand(int track, bool fullWidth)
{
    return Bytes({0x00, 0x18, 0x06, 0x02, 0x20, 0x18, fullWidth ? 0x03 : 0x02, track >> 8, track, 0x30, 0x00, 0x0a,
                  0x00, 0xff, 0x00, 0x00, 0x00, 0x00, 0x00});
}

QByteArray TrackLengthCommand(int track)
{
    return Bytes({0x00, 0x18, 0x06, 0x02, 0x20, 0x10, 0x01, track >> 8, track, 0x30, 0x00, 0x01, 0x00, 0xff, 0x00,
                  0x00, 0x00, 0x00, 0x00});
}

// Differs from TrackLengthCommand only in bytes 10 and 11, so the two must not be mixed up when
// one is edited.
QByteArray TrackEncodingCommand(int track)
{
    return Bytes({0x00, 0x18, 0x06, 0x02, 0x20, 0x10, 0x01, track >> 8, track, 0x30, 0x80, 0x07, 0x00, 0xff, 0x00,
                  0x00, 0x00, 0x00, 0x00});
}

// The echoed count includes the status byte, which is left out of the comparison because the reply
// has its own there. With 13, bytes 1 to 12 are compared, so an answer about another track is a
// Mismatch. The count must be at least 1, and both sizes are tested first because sliced() needs a
// valid range.
ReplyFault CheckEcho(QByteArrayView command, QByteArrayView reply, qsizetype echoed)
{
    if (reply.size() < echoed || command.size() < echoed)
        return ReplyFault::Short;
    if (reply.sliced(1, echoed - 1) != command.sliced(1, echoed - 1))
        return ReplyFault::Mismatch;
    return ReplyFault::None;
}

// 0x59 gives 59, while 0x5a gives nothing.
std::optional<int> FromBcd(unsigned char byte)
{
    const int high = byte >> 4;
    const int low = byte & 0x0f;
    if (high > 9 || low > 9)
        return std::nullopt;
    return high * 10 + low;
}

// Has three results: nothing means the reply could not be used, which is not the same as false for
// an empty deck.
std::optional<bool> DiscPresent(QByteArrayView reply)
{
    if (!IsAccepted(reply) || reply.size() < 27)
        return std::nullopt;
    return At(reply, 26) == 0x40;
}

std::optional<int> TrackCount(QByteArrayView reply)
{
    if (!IsAccepted(reply) || reply.size() < 25)
        return std::nullopt;
    return Word(reply, 23);
}

std::optional<TitleChunk> DiscTitleChunk(QByteArrayView reply, bool first)
{
    // The first chunk: its size (with six bytes of header) at 15, the title's length at 23,
    // the text from 25. Each later one: its size at 15, the text from 19.
    const qsizetype header = first ? 25 : 19;
    if (!IsAccepted(reply) || reply.size() < header)
        return std::nullopt;
    // In a first chunk a size of 26 leaves 20 bytes of text, so the reply needs 45 bytes. A size
    // below 6 turns negative and is turned down before the slice.
    int size = Word(reply, 15);
    TitleChunk chunk;
    if (first) {
        size -= 6;
        chunk.Total = Word(reply, 23);
    }
    if (size < 0 || reply.size() < header + size)
        return std::nullopt;
    // Copied out of the view, so the chunk stays valid after the reply is gone.
    chunk.Bytes = reply.sliced(header, size).toByteArray();
    return chunk;
}

std::optional<QByteArray> TrackTitle(QByteArrayView reply)
{
    if (!IsAccepted(reply) || reply.size() < 25)
        return std::nullopt;
    // Bytes 23 and 24 tell how many bytes follow.
    const int size = Word(reply, 23);
    // The size comes from the reply itself, so it is checked against the bytes that arrived. A
    // size of 0 passes and gives an empty title, not a missing one.
    if (reply.size() < 25 + size)
        return std::nullopt;
    return reply.sliced(25, size).toByteArray();
}

std::optional<DeckTime> TrackLength(QByteArrayView reply)
{
    if (!IsAccepted(reply) || reply.size() < 31)
        return std::nullopt;
    const auto hours = FromBcd(At(reply, 27));
    const auto minutes = FromBcd(At(reply, 28));
    const auto seconds = FromBcd(At(reply, 29));
    const auto frames = FromBcd(At(reply, 30));
    // The four values are tested for presence before they are dereferenced. Hours have no limit
    // beyond the 99 that two digits allow.
    if (!hours || !minutes || !seconds || !frames || *minutes > 59 || *seconds > 59 ||
        *frames >= DeckTime::FramesPerSecond)
        return std::nullopt;
    return DeckTime{*hours, *minutes, *seconds, *frames};
}

std::optional<QString> TrackMode(QByteArrayView reply)
{
    if (!IsAccepted(reply) || reply.size() < 29)
        return std::nullopt;
    // Matters for code 0x90 only; LP2 and LP4 come out the same whatever this byte holds.
    const bool mono = At(reply, 28) == 0x01;
    switch (At(reply, 27)) {
    case 0x90: return mono ? QStringLiteral("SP mono") : QStringLiteral("SP");
    case 0x92: return QStringLiteral("LP2");
    case 0x93: return QStringLiteral("LP4");
    // An unknown code is an empty mode and not a missing one, so it does not count as a bad reply.
    default: return QString();
    }
}

}  // namespace Netmd
