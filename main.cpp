// Kovrina: lays out and prints the labels of MiniDisc recordings.
#include "app/Startup.h"
#include "platform/FormGeometry.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QTranslator qtTranslator;
    // Qt's own dialogs and buttons speak Japanese, as the program does.
    if (qtTranslator.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);
    InstallFontSubstitutions();

    QtPlatform platform;
    SetPlatform(&platform);
    if (!StartUp(CommandLineText(QApplication::arguments().mid(1))))
        return 0;
    return QApplication::exec();
}
