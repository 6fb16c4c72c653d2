// Start-up as the program does it, from launch to the main window mapped and painted with the
// shipped style library loaded; "bare" is a plain Qt window, for comparison. Both end the moment
// their window has painted, without any exit work (the program's exit check and settings write
// are not part of starting up). The bare window gets the program's font set-up (the faces the
// styles name mapped, the application's font), so that the two differ only in what the
// program's own window builds and loads.
// "caption" is the bare window with one line of Japanese text in the application's font: what
// any window that shows text pays for the font database and a face, beside the bare window.
// "controls" is the bare window at the main window's size holding controls of the kinds the
// main window holds, in its faces (four menus, six captions, four one-line fields, an editable
// list, three text boxes with their scroll bars), and none of the program's code: what Qt
// itself costs for such a window.
// Built twice: bench_startup, the program's start, and bench_window_floor (KV_WINDOW_FLOOR),
// the bare, caption and controls windows in a program of their own that links Qt's widgets and
// the few lines that place the controls, and loads nothing else: a floor that also loaded the
// program and every library it links would make the program look faster than it is.
// Run it under hyperfine:  hyperfine -N 'bench_startup kovrina' 'bench_window_floor bare'
#ifndef KV_WINDOW_FLOOR
#include "app/MainForm.h"
#include "app/Startup.h"
#include "platform/QtPlatform.h"
#endif
#include "core/PainterSurface.h"
#include "platform/FormGeometry.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Ends the process once the window it watches has painted: the paint of a top-level window
// paints its children in the same pass, so the turn of the event loop after it sees the whole
// window on the screen.
class EndAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !ending) {
            ending = true;
            QTimer::singleShot(0, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool ending = false;
};

// The main window's client area is 9630 x 5895 twips.
void AddControls(QMainWindow* window)
{
    for (const char* caption : {"ファイル(&F)", "編集(&E)", "印刷(&P)", "ヘルプ(&H)"})
        window->menuBar()->addMenu(QString::fromUtf8(caption));
    auto* client = new QWidget(window);
    client->setFixedSize(TwipsToPixelsX(9630), TwipsToPixelsY(5895));
    window->setCentralWidget(client);
    int top = 120;
    for (const char* caption : {"Title", "SubTitle", "Time", "Source", "Artist", "Contents"}) {
        auto* label = new QLabel(QString::fromLatin1(caption), client);
        label->setFont(FormFont(QStringLiteral("ＭＳ Ｐ明朝"), 12));
        PlaceTwips(label, 120, top, 855, 255);
        top += 240;
    }
    const QFont field = FormFont(QStringLiteral("ＭＳ Ｐゴシック"), 11.25);
    for (int i = 0; i < 4; ++i) {
        auto* edit = new QLineEdit(client);
        edit->setFont(field);
        PlaceTwips(edit, 1080, 120 + 360 * i, 4000, 330);
    }
    auto* list = new QComboBox(client);
    list->setEditable(true);
    list->setFont(field);
    list->addItems({QStringLiteral("CD"), QStringLiteral("FM")});
    PlaceTwips(list, 5280, 120, 1215, 345);
    for (int i = 0; i < 3; ++i) {
        auto* box = new QPlainTextEdit(client);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        PlaceTwips(box, 120 + 3240 * i, 1560, 3100, 4215);
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    const bool caption = argc > 1 && std::strcmp(argv[1], "caption") == 0;
    const bool controls = argc > 1 && std::strcmp(argv[1], "controls") == 0;
#ifdef KV_WINDOW_FLOOR
    const bool bare = true;
#else
    const bool bare = caption || controls || (argc > 1 && std::strcmp(argv[1], "bare") == 0);
#endif
    QApplication application(argc, argv);
    EndAfterFirstPaint end;
    // A window that never paints is a failed run, not a hang.
    QTimer::singleShot(10000, [] { std::_Exit(3); });
    if (bare) {
        InstallFontSubstitutions();
        QMainWindow window;
        if (caption)
            window.setCentralWidget(new QLabel(QStringLiteral("ファイルはまだ保存されていません．")));
        if (controls)
            AddControls(&window);
        window.installEventFilter(&end);
        window.show();
        return QApplication::exec();
    }
#ifndef KV_WINDOW_FLOOR
    PrepareApplication();
    QtPlatform platform;
    SetPlatform(&platform);
    if (!StartUp(QString())) {
        std::fprintf(stderr, "no style library beside the program\n");
        return 1;
    }
    MainWindow()->installEventFilter(&end);
    return QApplication::exec();
#endif
}
