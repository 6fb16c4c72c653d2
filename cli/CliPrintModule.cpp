// The entry of the print module (see CliModules.h).
#include "cli/CliModules.h"
#include "cli/CliSession.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT int KovrinaCliRun(CliSession* session)
{
    return ModuleRun(*session, session->Options.Command == CliCommand::Sheet ? RunSheetPrint : RunPrint);
}
