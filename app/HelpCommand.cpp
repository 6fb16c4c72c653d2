/*
 * Picks the help page by the program's current language and keeps the choice of help window as an
 * option text.
 */
#include "app/HelpCommand.h"

#include "app/Settings.h"
#include "platform/Platform.h"
#include "platform/Translations.h"

namespace {
const QString HelpWindowKey = QStringLiteral("HelpWindow");
}

void HelpCommand()
{
    const QString page = CurrentLanguage() == UiLanguage::English ? QStringLiteral("KVHelp-en.html")
                                                                   : QStringLiteral("KVHelp.html");
    Platform().ShowHelp(ProgramFolderPath(page), HelpInProgram());
}

bool HelpInProgram()
{
    // Only "1", with any spaces around it, gives true; every other text gives false.
    return OptionSetting(HelpWindowKey).trimmed() == QLatin1String("1");
}

bool SetHelpInProgram(bool inProgram)
{
    return StoreOptionSetting(HelpWindowKey, inProgram ? QStringLiteral("1") : QStringLiteral("0"));
}
