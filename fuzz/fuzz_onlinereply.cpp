// The replies of the music services on any bytes: each reader gives a value or a reason, never
// both and never neither, and a release read gives track lists with no negative length for
// every medium and for all of them. The first byte chooses the reader.
#include "fuzz/FuzzSupport.h"

#include "online/CddbReply.h"
#include "online/MusicBrainzReply.h"

namespace {

template <typename T>
void CheckParsed(const Parsed<T>& parsed)
{
    FUZZ_CHECK(parsed.Value.has_value() == parsed.Reason.isEmpty(), "a reply both read and refused, or neither");
}

void CheckRelease(const Parsed<OnlineRelease>& parsed)
{
    CheckParsed(parsed);
    if (!parsed.Value)
        return;
    const int media = static_cast<int>(parsed.Value->Media.size());
    std::size_t all = 0;
    for (int medium = -1; medium < media; ++medium) {
        const TrackList list = ReleaseTrackList(*parsed.Value, medium);
        for (const TrackEntry& track : list.Tracks)
            FUZZ_CHECK(!track.Seconds || *track.Seconds > 0, "a length that is not positive");
        if (medium >= 0)
            all += list.Tracks.size();
        else
            FUZZ_CHECK(list.Tracks.size() >= all, "all media hold fewer tracks than one");
    }
    FUZZ_CHECK(ReleaseTrackList(*parsed.Value, -1).Tracks.size() == all, "all media are not the sum of each");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzStart(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    switch (data[0] % 6) {
    case 0: CheckRelease(ReadRelease(bytes)); break;
    case 1: CheckParsed(ReadReleaseSearch(bytes)); break;
    case 2: CheckParsed(ReadDiscIdReply(bytes)); break;
    case 3: CheckParsed(ReadFrontImageId(bytes)); break;
    case 4: CheckParsed(ReadCddbQuery(bytes)); break;
    default: CheckRelease(ReadCddbRecord(bytes)); break;
    }
    return 0;
}
