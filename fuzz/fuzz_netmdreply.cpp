// The NetMD reader on any replies: the input is cut into replies (a length byte, then the
// reply), answered in turn to whatever the reader asks. It reads a disc, or stops with one
// message, never crashes and never waits past its limits.
#include "fuzz/FuzzSupport.h"

#include "disc/NetmdProtocol.h"
#include "disc/NetmdReader.h"
#include "tracks/DiscTracks.h"

namespace {

class FuzzDeck final : public NetmdTransport {
public:
    explicit FuzzDeck(QByteArrayView input) : input_(input) {}

    UsbTransfer ControlIn(unsigned char request, int length, int) override
    {
        UsbTransfer transfer;
        transfer.Outcome = UsbOutcome::Done;
        if (request == 0x01) {
            transfer.Bytes = QByteArray("\x01\x81\x00\x00", 4);
            transfer.Bytes[2] = static_cast<char>(pending_.size());
        } else {
            transfer.Bytes = pending_.left(length);
            pending_.clear();
        }
        return transfer;
    }

    UsbTransfer ControlOut(unsigned char, const QByteArray& command, int) override
    {
        UsbTransfer transfer;
        transfer.Outcome = UsbOutcome::Done;
        // The next reply of the input; once it is used up the deck refuses everything, as a
        // deck without a disc does, so the reading comes to an end.
        if (at_ < input_.size()) {
            const int length = static_cast<unsigned char>(input_[at_++]);
            pending_ = input_.sliced(at_, std::min<qsizetype>(length, input_.size() - at_)).toByteArray();
            at_ += pending_.size();
            // A reply that starts like its command reaches past the reader's first checks.
            if (pending_.size() > 1 && (static_cast<unsigned char>(pending_[0]) & 0x80))
                pending_ = QByteArray(1, char(Netmd::Status::Accepted)) + command.mid(1, 12) + pending_.mid(1);
        } else {
            pending_ = command;
            pending_[0] = char(Netmd::Status::Rejected);
        }
        return transfer;
    }

private:
    QByteArrayView input_;
    qsizetype at_ = 0;
    QByteArray pending_;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzStart(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Each parser on the bytes themselves.
    Netmd::DiscPresent(bytes);
    Netmd::TrackCount(bytes);
    Netmd::DiscTitleChunk(bytes, true);
    Netmd::DiscTitleChunk(bytes, false);
    Netmd::TrackTitle(bytes);
    if (const auto time = Netmd::TrackLength(bytes))
        FUZZ_CHECK(time->Minutes < 60 && time->Seconds < 60 && time->Frames < DeckTime::FramesPerSecond, "a length out of range");
    Netmd::TrackMode(bytes);

    // The whole reader over a deck that answers with the input.
    FuzzDeck deck(bytes);
    DeckReadOptions options;
    // An empty reply is a deck that says nothing: it is given up on at once.
    options.ExchangeTimeoutMs = 5;
    const DiscReading reading = ReadDeck(deck, {}, options);
    FUZZ_CHECK(reading.Ok() || !reading.Failure.isEmpty(), "a reading that failed without a reason");
    FUZZ_CHECK(reading.Disc.Tracks.size() <= 255, "more tracks than a disc holds");
    const TrackList list = DiscTrackList(reading.Disc);
    FUZZ_CHECK(list.Tracks.size() == reading.Disc.Tracks.size(), "a track went missing on the way to the label");
    return 0;
}
