#include "online/DiscToc.h"

#include <QStringList>
#include <cmath>
#include <discid/discid.h>
#include <memory>

namespace {

constexpr long FramesPerSecond = 75;
constexpr long FirstTrackStart = 150;
constexpr int MaxTracks = 99;
// The longest CD the lead-out can name: 99 minutes and then some.
constexpr long MaxFrames = 100L * 60 * FramesPerSecond;

struct DiscDeleter {
    void operator()(DiscId* disc) const { discid_free(disc); }
};

}  // namespace

std::optional<DiscToc> TocFromTracks(const TrackList& list)
{
    if (list.Tracks.empty() || list.Tracks.size() > static_cast<std::size_t>(MaxTracks))
        return std::nullopt;
    DiscToc toc;
    // The starts are summed in frames: a list read from a CUE sheet gives lengths that are
    // whole frames already, and rounding each keeps the sum from drifting.
    long at = FirstTrackStart;
    for (const TrackEntry& track : list.Tracks) {
        if (!track.Seconds || !(*track.Seconds > 0) || *track.Seconds > MaxFrames)
            return std::nullopt;
        toc.Offsets.push_back(at);
        at += std::lround(*track.Seconds * FramesPerSecond);
        if (at > MaxFrames)
            return std::nullopt;
    }
    toc.LeadOut = at;
    return toc;
}

std::optional<DiscIds> ComputeDiscIds(const DiscToc& toc)
{
    const int count = static_cast<int>(toc.Offsets.size());
    if (count < 1 || count > MaxTracks)
        return std::nullopt;
    int offsets[MaxTracks + 1] = {};
    offsets[0] = static_cast<int>(toc.LeadOut);
    for (int i = 0; i < count; ++i)
        offsets[i + 1] = static_cast<int>(toc.Offsets[static_cast<std::size_t>(i)]);
    std::unique_ptr<DiscId, DiscDeleter> disc(discid_new());
    if (!disc || !discid_put(disc.get(), 1, count, offsets))
        return std::nullopt;
    return DiscIds{QString::fromLatin1(discid_get_id(disc.get())), QString::fromLatin1(discid_get_freedb_id(disc.get()))};
}

QString CddbQueryArguments(const DiscToc& toc, const QString& freedbId)
{
    QStringList parts{freedbId, QString::number(toc.Offsets.size())};
    for (long offset : toc.Offsets)
        parts << QString::number(offset);
    parts << QString::number(toc.LeadOut / FramesPerSecond);
    return parts.join(u' ');
}
