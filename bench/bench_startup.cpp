// Start-up as the program does it, up to the main window shown with the shipped style library
// loaded, then quit; "bare" is a plain Qt window that shows and quits, for comparison. The bare
// window gets the program's font set-up (the faces the styles name mapped, the application's
// font), so that the two differ only in what the program's own window builds and loads.
// "caption" is the bare window with one line of Japanese text in the application's font: what
// any window that shows text pays for the font database and a face, beside the bare window.
// Run it under hyperfine:  hyperfine -N 'bench_startup kovrina' 'bench_startup bare'
#include "app/Startup.h"
#include "core/PainterSurface.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    const bool caption = argc > 1 && std::strcmp(argv[1], "caption") == 0;
    const bool bare = caption || (argc > 1 && std::strcmp(argv[1], "bare") == 0);
    QApplication application(argc, argv);
    if (bare) {
        InstallFontSubstitutions();
        QMainWindow window;
        if (caption)
            window.setCentralWidget(new QLabel(QStringLiteral("ファイルはまだ保存されていません．")));
        window.show();
        QTimer::singleShot(0, &application, &QCoreApplication::quit);
        return QApplication::exec();
    }
    PrepareApplication();
    QtPlatform platform;
    SetPlatform(&platform);
    if (!StartUp(QString())) {
        std::fprintf(stderr, "no style library beside the program\n");
        return 1;
    }
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return QApplication::exec();
}
