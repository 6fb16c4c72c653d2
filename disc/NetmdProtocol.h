#pragma once
// The NetMD commands that read a disc, and the reading of their replies. Every command starts
// with its status byte (0x00, a control command) and 18 06, "read a descriptor". Nothing here
// writes to the disc.
#include "disc/DiscContents.h"

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace Netmd {

enum Status : unsigned char {
    NotImplemented = 0x08,
    Accepted = 0x09,
    Rejected = 0x0a,
    Implemented = 0x0c,
    Interim = 0x0f,
};

// The descriptors a read opens and closes around itself, as the deck expects.
enum class Descriptor { DiscTitle, AudioContents };
QByteArray OpenDescriptor(Descriptor descriptor);
QByteArray CloseDescriptor(Descriptor descriptor);

QByteArray DeckStatusCommand();
QByteArray TrackCountCommand();
// One chunk of the disc title: remaining and done are 0 for the first.
QByteArray DiscTitleCommand(bool fullWidth, int remaining, int done);
QByteArray TrackTitleCommand(int track, bool fullWidth);   // track from 0
QByteArray TrackLengthCommand(int track);
QByteArray TrackEncodingCommand(int track);

// What a reply says, once its status is known to be accepted.
enum class ReplyFault { None, Short, Mismatch };

// The reply echoes the command's bytes after the status, up to where the deck's answer begins.
ReplyFault CheckEcho(QByteArrayView command, QByteArrayView reply, qsizetype echoed);

// Byte 26 of the deck's status: 0x40 while a disc is in it.
std::optional<bool> DiscPresent(QByteArrayView reply);
std::optional<int> TrackCount(QByteArrayView reply);

struct TitleChunk {
    QByteArray Bytes;
    int Total = 0;   // the title's whole length, told in the first chunk
};
std::optional<TitleChunk> DiscTitleChunk(QByteArrayView reply, bool first);
std::optional<QByteArray> TrackTitle(QByteArrayView reply);
std::optional<DeckTime> TrackLength(QByteArrayView reply);
// "SP", "LP2", "LP4", with " mono" for a mono SP track; empty for a code not known.
std::optional<QString> TrackMode(QByteArrayView reply);

// Two BCD digits; nothing for a nibble above 9.
std::optional<int> FromBcd(unsigned char byte);

}  // namespace Netmd
