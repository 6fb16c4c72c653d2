// The entry of the lookup module: lookup, and the look-ups tracks and new make for --lookup and
// --release, the only parts of the tool that go to the network (see CliModules.h).
#include "cli/CliLookup.h"
#include "cli/CliModules.h"
#include "cli/CliSession.h"
#include "platform/Platform.h"

#include <QtGlobal>

namespace {

bool LoadRelease(CliSession& session, const QString& releaseId, TrackList& list, QByteArray* cover)
{
    SetPlatform(&session.Platform);
    const bool loaded = LoadReleaseTracks(session, releaseId, list, cover);
    SetPlatform(nullptr);
    return loaded;
}

bool LookUpDisc(CliSession& session, TrackList& list)
{
    SetPlatform(&session.Platform);
    const bool found = LookUpDiscTracks(session, list);
    SetPlatform(nullptr);
    return found;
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
