// The entry of the tracks module, tracks, new and lookup (see CliModules.h).
#include "cli/CliModules.h"
#include "cli/CliSession.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT int KovrinaCliRun(CliSession* session)
{
    const CliCommand command = session->Options.Command;
    return ModuleRun(*session, command == CliCommand::New ? RunNew : command == CliCommand::Lookup ? RunLookup : RunTracks);
}
