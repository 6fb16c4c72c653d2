// kovrina-cli: renders, exports, converts and inspects labels and style libraries without a window.
#include "cli/CliCommands.h"
#include "core/PainterSurface.h"
#include "platform/FileNames.h"

#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

namespace {

// Qt's own warnings (a missing runtime folder, a font it substitutes) are noise in a script's
// error stream, which carries the tool's messages only; failures are reported by the tool.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char* argv[])
{
    // Taken before the application sees them: it would keep some for itself (-display, -session).
    // A file name is the bytes given, UTF-8 or not: one that is not still opens.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << PathFromNative(argv[i]);

    // Fonts and painting need a GUI application, and that needs a platform: without a display
    // it is the offscreen one, so the tool runs in scripts and over ssh.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietMessages);
    QGuiApplication application(argc, argv);
    InstallFontSubstitutions();

    QFile out;
    QFile err;
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    const int status = RunCli(arguments, out, err);
    // A dump into a full disc or a closed pipe is a failure too, not a success.
    if (!out.flush() || out.error() != QFileDevice::NoError) {
        err.write("kovrina-cli: 標準出力に書き込めませんでした．\n");
        return status == Exit_Success ? Exit_FileFailed : status;
    }
    return status;
}
