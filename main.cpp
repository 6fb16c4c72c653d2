// Kovrina: lays out and prints the labels of MiniDisc recordings.
#include "app/Recovery.h"
#include "app/Startup.h"
#include "platform/FileNames.h"
#include "platform/FilePlaces.h"
#include "platform/QtPlatform.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QtPlatform platform;
    SetPlatform(&platform);
    // The language before the first window: its texts are made in it.
    PrepareApplication(LanguageSetting(SettingsFileLocation()));
    // What the application left of the command line, as bytes: a name that is not UTF-8 opens.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << PathFromNative(argv[i]);
    if (!StartUp(CommandLineText(arguments)))
        return 0;
    const int status = QApplication::exec();
    LeaveRecoveryJournal();
    return status;
}
