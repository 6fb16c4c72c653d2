// Writes the program's icon as the desktop's PNG files, from the same picture the window
// shows: RenderIcons FOLDER SIZE... gives FOLDER/SIZExSIZE/apps/kovrina.png for each size.
#include "app/ProgramIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: RenderIcons FOLDER SIZE...\n");
        return 2;
    }
    for (const QString& text : arguments.mid(2)) {
        bool ok = false;
        const int size = text.toInt(&ok);
        if (!ok || size <= 0) {
            std::fprintf(stderr, "RenderIcons: not a size: %s\n", qPrintable(text));
            return 2;
        }
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(arguments[1]).arg(size);
        if (!QDir().mkpath(folder) || !ProgramIconImage(size).save(folder + QStringLiteral("/kovrina.png"))) {
            std::fprintf(stderr, "RenderIcons: cannot write %s/kovrina.png\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
