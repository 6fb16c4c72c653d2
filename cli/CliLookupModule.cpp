// The entry of the lookup module: lookup, and the look-ups tracks and new make for --lookup and
// --release, the only parts of the tool that go to the network (see CliModules.h).
#include "cli/CliLookup.h"
#include "cli/CliModules.h"
#include "cli/CliSession.h"
#include "platform/Platform.h"

#include <QtGlobal>

namespace {

// Each entry is called from the tracks module, whose copy of the platform layer is not this
// module's: the session's platform stands in this one for the call.
bool LoadRelease(CliSession& session, const QString& releaseId, TrackList& list, QByteArray* cover)
{
    const PlatformInstalled installed(session.Platform);
    return LoadReleaseTracks(session, releaseId, list, cover);
}

bool LookUpDisc(CliSession& session, TrackList& list)
{
    const PlatformInstalled installed(session.Platform);
    return LookUpDiscTracks(session, list);
}

constexpr CliLookupEntries Entries{&LoadRelease, &LookUpDisc};

}  // namespace

extern "C" Q_DECL_EXPORT int KovrinaCliRun(CliSession* session)
{
    return ModuleRun(*session, RunLookup);
}

extern "C" Q_DECL_EXPORT const CliLookupEntries* KovrinaCliLookups()
{
    return &Entries;
}
