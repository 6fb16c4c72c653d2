#pragma once
// A NetMD deck for tests, whose replies are built in the test from the documented layout of
// each reply (where the recorded deck's exchanges lack them: full-width titles, long tracks,
// full discs, refusals, silence, cut replies). Every reply starts with the status byte and
// repeats the command's bytes after it; the answer's own bytes follow.
#include "disc/NetmdTransport.h"

#include <QByteArray>
#include <QStringList>
#include <functional>
#include <map>

namespace FakeReplies {

// Status 0x09 and the command's bytes 1 to 12 (the 13 bytes every reading reply starts with).
QByteArray Head(const QByteArray& command);
// The deck refuses: 0x0a and the command's own bytes after it.
QByteArray Refusal(const QByteArray& command);
// A descriptor opened or closed: the command echoed, accepted.
QByteArray Echo(const QByteArray& command);
// A title or a disc title's first chunk: "10 00", size + 6, 0000, size + 4, "00 0a", the
// length (the chunk's own for a track, the whole title's for a disc), then the bytes.
QByteArray Title(const QByteArray& command, const QByteArray& bytes, int total = -1);
// A later chunk of a disc title: "10 00", its size, two bytes, the bytes.
QByteArray TitleChunk(const QByteArray& command, const QByteArray& bytes);
// A length: BCD hours, minutes, seconds, frames at bytes 27 to 30.
QByteArray Length(const QByteArray& command, int hours, int minutes, int seconds, int frames);
// The recording mode: 0x90 SP, 0x92 LP2, 0x93 LP4 at byte 27, channels at 28.
QByteArray Encoding(const QByteArray& command, int encoding, int channels = 0);
// The track count at bytes 23 and 24.
QByteArray Count(const QByteArray& command, int tracks);
// The deck's status: byte 26 is 0x40 with a disc in it.
QByteArray Status(const QByteArray& command, bool disc);

}  // namespace FakeReplies

// A disc to build a deck of: titles in both widths (code page 932 bytes), lengths, modes.
struct FakeTrack {
    QByteArray Title;
    QByteArray FullWidthTitle;   // none when empty: the deck refuses it
    int Hours = 0, Minutes = 3, Seconds = 0, Frames = 0;
    int Encoding = 0x90;
};

struct FakeDisc {
    QByteArray Title;            // the raw disc title, groups and all
    QByteArray FullWidthTitle;   // none when empty
    std::vector<FakeTrack> Tracks;
    bool Loaded = true;
    int TitleChunkSize = 0;      // the deck sends the disc title in chunks of this size (0: whole)
};

// Replies to any command: the disc's, built as above.
QByteArray DiscReply(const FakeDisc& disc, const QByteArray& command);

// The deck on the USB side: answers commands through a function, with its faults.
class FakeDeck final : public NetmdTransport {
public:
    explicit FakeDeck(std::function<QByteArray(const QByteArray&)> answer) : answer_(std::move(answer)) {}

    bool Silent = false;        // the poll never tells of a reply
    int InterimFirst = 0;       // this many interim replies (0x0f) before each real one
    int CutAfter = -1;          // replies are cut to this many bytes (the poll tells the whole length)
    QList<QByteArray> Commands; // what was sent

    UsbTransfer ControlIn(unsigned char request, int length, int timeoutMs) override;
    UsbTransfer ControlOut(unsigned char request, const QByteArray& data, int timeoutMs) override;

private:
    std::function<QByteArray(const QByteArray&)> answer_;
    QByteArray pending_;
    int interims_ = 0;
};

// A file of the shared data folder beside the repository (ReplayServer.cpp has it).
QString SharedDataPath(const QString& relative);

// The recorded deck of the shared data folder, in one of its states, stands in for the bus
// while the object lives (the environment's replay of a recording).
struct RecordedDeck {
    explicit RecordedDeck(const QString& window, const QString& file = SharedDataPath(QStringLiteral("netmd/mz-n710-exchanges.txt")));
    ~RecordedDeck();
    RecordedDeck(const RecordedDeck&) = delete;
    RecordedDeck& operator=(const RecordedDeck&) = delete;
};
