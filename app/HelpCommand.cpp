/*
 * Picks the help page by CurrentLanguage() at each call and passes its path in the program folder
 * to ShellOpen().
 */
#include "app/HelpCommand.h"

#include "platform/Platform.h"
#include "platform/Translations.h"

void HelpCommand()
{
    const QString page = CurrentLanguage() == UiLanguage::English ? QStringLiteral("KVHelp-en.html")
                                                                   : QStringLiteral("KVHelp.html");
    Platform().ShellOpen(ProgramFolderPath(page));
}
