// The look-ups of tracks --lookup and new --release as the tracks module makes them: from the
// lookup module, loaded at the first look-up, so that reading a CUE sheet or a folder of audio
// files never loads Qt's network module and what it brings (Kerberos, a proxy resolver).
#include "cli/CliLookup.h"
#include "cli/CliModules.h"

namespace {

const CliLookupEntries* Entries(CliSession& session)
{
    using EntriesFunction = const CliLookupEntries* (*)();
    const auto entries = reinterpret_cast<EntriesFunction>(ModuleFunction(session, KV_LOOKUP_MODULE_FILE, LookupEntriesName));
    return entries ? entries() : nullptr;
}

}  // namespace

bool LoadReleaseTracks(CliSession& session, const QString& releaseId, TrackList& list, QByteArray* cover)
{
    const CliLookupEntries* entries = Entries(session);
    return entries && entries->LoadRelease(session, releaseId, list, cover);
}

bool LookUpDiscTracks(CliSession& session, TrackList& list)
{
    const CliLookupEntries* entries = Entries(session);
    return entries && entries->LookUpDisc(session, list);
}
