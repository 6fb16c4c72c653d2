// Kovrina: lays out and prints the labels of MiniDisc recordings.
#include "app/Startup.h"
#include "platform/QtPlatform.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    PrepareApplication();
    QtPlatform platform;
    SetPlatform(&platform);
    if (!StartUp(CommandLineText(QApplication::arguments().mid(1))))
        return 0;
    return QApplication::exec();
}
