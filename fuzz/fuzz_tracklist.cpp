// CUE sheets and typed track lists on any bytes: a sheet is read or refused with one reason,
// never crashes, and whatever list comes out fills the label's columns with every track.
#include "fuzz/FuzzSupport.h"

#include "tracks/CueScan.h"
#include "tracks/CueSheet.h"
#include "tracks/TrackFill.h"
#include "tracks/TrackText.h"

#include <QStringList>

namespace {

void CheckFill(const TrackList& list)
{
    FillOptions options;
    options.Durations = true;
    const ImportedTexts texts = FillTexts(list, options);
    qsizetype lines = 0;
    for (int field = Field_Contents1; field <= Field_Contents3; ++field) {
        FUZZ_CHECK(texts[static_cast<std::size_t>(field)].has_value(), "a column was not set");
        const QString& text = *texts[static_cast<std::size_t>(field)];
        if (!text.isEmpty())
            lines += text.count(QStringLiteral("\r\n")) + 1;
    }
    // A title may carry a line break of its own, so a column can have more lines, never fewer.
    FUZZ_CHECK(lines >= static_cast<qsizetype>(list.Tracks.size()), "a track went missing from the columns");
    for (const TrackEntry& track : list.Tracks)
        FUZZ_CHECK(!track.Seconds || *track.Seconds >= 0, "a negative length");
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
    const TrackReading sheet = ParseCueSheet(bytes, FuzzFolder(), QStringLiteral("fuzz.cue"));
    FUZZ_CHECK(sheet.Failures.size() <= 1, "a sheet failed for more than one reason");
    FUZZ_CHECK(sheet.Failures.empty() != sheet.List.Tracks.empty(), "a sheet both read and failed, or neither");
    CheckFill(sheet.List);
    // What the sheet holds against what comes out: a sheet that is read gives every audio
    // track its TRACK lines name, none dropped by libcue and none made up.
    QString text = DecodeTrackText(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const CueScan scan = ScanCueSheet(text);
    if (sheet.Ok())
        FUZZ_CHECK(static_cast<int>(sheet.List.Tracks.size()) == scan.AudioTracks, "the tracks read are not the tracks of the sheet");

    const TrackList typed = ParsePlainText(DecodeTrackText(bytes));
    for (const TrackEntry& track : typed.Tracks)
        FUZZ_CHECK(!track.Title.isEmpty(), "a typed track without a title");
    CheckFill(typed);
    return 0;
}
