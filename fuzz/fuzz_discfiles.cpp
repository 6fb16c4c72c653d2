// The MiniDisc files on any bytes: CSV title exports, netmdcli and himdcli listings. Each is
// read or refused, never crashes, and the label's columns hold every track the reader found.
#include "fuzz/FuzzSupport.h"

#include "disc/DiscFiles.h"
#include "tracks/DiscTracks.h"
#include "tracks/TrackFill.h"

namespace {

// Takes one reading down the path to the label: DiscTrackList makes the track list, then FillTexts
// lays it out once per group mode. A refused reading is not skipped, so whatever its Disc holds
// must pass too.
void CheckDisc(const DiscReading& reading)
{
    const TrackList list = DiscTrackList(reading.Disc);
    FUZZ_CHECK(list.Tracks.size() == reading.Disc.Tracks.size(), "a track went missing on the way to the label");
    // One past the last track of the previous group: First 0 with Count 3 gives 3, so the next
    // group may start at 3 or later. Gaps pass.
    int covered = 0;
    for (const TrackGroup& group : list.Groups) {
        FUZZ_CHECK(group.Count > 0, "an empty group reached the label");
        FUZZ_CHECK(group.First >= covered, "groups overlap or go backwards");
        FUZZ_CHECK(group.First + group.Count <= static_cast<int>(list.Tracks.size()), "a group reaches past the last track");
        covered = group.First + group.Count;
    }
    for (const TrackEntry& track : list.Tracks)
        FUZZ_CHECK(!track.Seconds || *track.Seconds >= 0, "a negative length");
    for (GroupUse use : {GroupUse::Auto, GroupUse::Headings, GroupUse::SubTitle, GroupUse::None}) {
        FillOptions options;
        options.Durations = true;
        options.Groups = use;
        const ImportedTexts texts = FillTexts(list, options);
        qsizetype lines = 0;
        for (int field = Field_Contents1; field <= Field_Contents3; ++field) {
            // n line breaks separate n + 1 lines; an empty column would wrongly count as one,
            // hence the test.
            const QString& text = *texts[static_cast<std::size_t>(field)];
            if (!text.isEmpty())
                lines += text.count(QStringLiteral("\r\n")) + 1;
        }
        // A lower bound only, as lines that are not tracks are counted too.
        FUZZ_CHECK(lines >= static_cast<qsizetype>(list.Tracks.size()), "a track went missing from the columns");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzStart(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = DecodeDiscText(bytes);
    // The result is dropped: every parser below gets the text, whatever format it resembles.
    SniffDiscText(bytes);
    CheckDisc(ParseTitlesCsv(text));
    CheckDisc(ParseNetmdListing(text));
    CheckDisc(ParseHimdListing(text));
    return 0;
}
