// The entry of the print module (see CliPrintModule.h). Only this function is exported: the
// libraries linked into the module stay its own, whatever the tool that loads it holds.
#include "cli/CliCommands.h"
#include "cli/CliSession.h"
#include "platform/Platform.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT int KovrinaCliPrint(CliSession* session)
{
    SetPlatform(&session->Platform);
    const int status = RunPrint(*session);
    SetPlatform(nullptr);
    return status;
}
