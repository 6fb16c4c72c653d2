// kovrina-cli: renders, exports, converts and inspects labels and style libraries without a window.
#include "cli/CliArguments.h"
#include "cli/CliCommands.h"
#include "cli/CliPlatform.h"
#include "cli/CliToolMain.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Qt's own warnings (a missing runtime folder, a font it substitutes) are noise in a script's
// error stream, which carries the tool's messages only; failures are reported by the tool.
// A platform that cannot start (a display that is gone, named in QT_QPA_PLATFORM) would abort
// the tool with Qt's words: it ends with the tool's own message and status 1 instead.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin"))) {
        const QString text = QCoreApplication::translate("CliMain", "表示の仕組み (%1) を始められませんでした．QT_QPA_PLATFORM を外すか offscreen にして下さい．")
                                 .arg(QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM")));
        std::fprintf(stderr, "kovrina-cli: %s\n", text.toUtf8().constData());
        std::fflush(stderr);
        std::_Exit(Exit_FileFailed);
    }
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

// render, sheet and print draw or measure text: they run in the drawing module, which starts a
// GUI application. A command line that is not one of them, or is no command line at all (the
// tool's own to refuse, with no module), runs here; new may leave the measuring of the texts
// of the label it wrote to the drawing module afterwards.
bool Draws(const QStringList& arguments)
{
    const ParsedArguments parsed = ParseArguments(arguments);
    if (!parsed.Ok)
        return false;
    const CliCommand command = parsed.Options.Command;
    return command == CliCommand::Render || command == CliCommand::Sheet || command == CliCommand::Print;
}

}  // namespace

int main(int argc, char* argv[])
{
    const QStringList arguments = ToolArguments(argc, argv);

    // Fonts and painting need a GUI application, and that needs a platform: the offscreen
    // one, unless the caller names another. The tool shows no window, so a display is of no
    // use to it, and one that has gone (a stale DISPLAY over ssh) would stop it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietMessages);

    using DrawMain = int (*)(int, char**);
    using FollowUpMain = int (*)(int, char**, const CliFollowUp*);
    DrawMain drawMain = nullptr;
    FollowUpMain followUpMain = nullptr;
    CliFollowUp followUp;
    {
        QCoreApplication application(argc, argv);
        // Checked in the language the messages of the command line would have.
        InstallToolLanguage(arguments);
        const bool draws = Draws(arguments);
        if (!draws) {
            const int status = RunTool(arguments, RunFromModule, &followUp);
            if (followUp.LabelFile.isEmpty())
                return status;
        }
        // Never unloaded: the module runs the rest of the tool.
        const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(KV_DRAW_MODULE_FILE));
        QLibrary module(path);
        if (draws)
            drawMain = reinterpret_cast<DrawMain>(module.resolve(DrawModuleEntry));
        else
            followUpMain = reinterpret_cast<FollowUpMain>(module.resolve(FollowUpEntry));
        if (!drawMain && !followUpMain) {
            QFile err;
            err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
            CliPlatform(&err).Tell(QDir::toNativeSeparators(path),
                                   QCoreApplication::translate("CliModules", "このコマンドに使う部品を読み込めませんでした（%1）．")
                                       .arg(module.errorString()));
            return Exit_FileFailed;
        }
        // The module starts an application of its own, the GUI one: this one ends first.
    }
    return drawMain ? drawMain(argc, argv) : followUpMain(argc, argv, &followUp);
}
