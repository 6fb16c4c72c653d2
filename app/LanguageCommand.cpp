/*
 * Stores the chosen language through the settings and, once that has worked, tells the person in a
 * message box that it counts from the next start.
 */
#include "app/LanguageCommand.h"

#include "app/Settings.h"
#include "platform/Platform.h"

#include <QCoreApplication>

bool LanguageCommand(UiLanguage language)
{
    // A choice that could not be stored ends here, so the message below never announces a change
    // that will not come.
    if (!StoreLanguageSetting(language))
        return false;
    // In both languages: whoever chose a language may not read the one shown now.
    const QString text =
        language == UiLanguage::English
            ? QCoreApplication::translate("LanguageCommand",
                                          "次に起動したときから英語で表示します．\r\n"
                                          "Kovrina will be in English the next time it starts.")
            : QCoreApplication::translate("LanguageCommand",
                                          "次に起動したときから日本語で表示します．\r\n"
                                          "Kovrina will be in Japanese the next time it starts.");
    Platform().MessageBox(text, MsgButtons::Ok, 1, MsgIcon::Information);
    return true;
}
