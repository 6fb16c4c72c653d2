// The entry of the tracks module, tracks and new (see CliModules.h).
#include "cli/CliModules.h"
#include "cli/CliSession.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT int KovrinaCliRun(CliSession* session)
{
    return ModuleRun(*session, session->Options.Command == CliCommand::New ? RunNew : RunTracks);
}
