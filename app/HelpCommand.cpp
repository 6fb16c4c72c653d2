#include "app/HelpCommand.h"

#include "platform/Platform.h"

void HelpCommand()
{
    Platform().ShellOpen(ProgramFolderPath(QStringLiteral("KVHelp.html")));
}
