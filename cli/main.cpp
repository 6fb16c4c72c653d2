// kovrina-cli: renders, exports, converts and inspects labels and style libraries without a window.
#include "cli/CliArguments.h"
#include "cli/CliCommands.h"
#include "core/PainterSurface.h"
#include "platform/FileNames.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Qt's own warnings (a missing runtime folder, a font it substitutes) are noise in a script's
// error stream, which carries the tool's messages only; failures are reported by the tool.
// A platform that cannot start (a display that is gone, named in QT_QPA_PLATFORM) would abort
// the tool with Qt's words: it ends with the tool's own message and status 1 instead.
bool applicationMade = false;

void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg && !applicationMade) {
        const QString text = QCoreApplication::translate("CliMain", "表示の仕組み (%1) を始められませんでした．QT_QPA_PLATFORM を外すか offscreen にして下さい．")
                                 .arg(QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM")));
        std::fprintf(stderr, "kovrina-cli: %s\n", text.toUtf8().constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

// Only drawing needs a platform, a font database and the font substitutions, which are most
// of the tool's start: help, a usage error and the commands that read, write and convert
// files start without them, and never look for a display.
bool Draws(const QStringList& arguments)
{
    const ParsedArguments parsed = ParseArguments(arguments);
    if (!parsed.Ok)
        return false;
    switch (parsed.Options.Command) {
    case CliCommand::Render:
    case CliCommand::Sheet:
    case CliCommand::Print:
        return true;
    default:
        return false;
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    // Taken before the application sees them: it would keep some for itself (-display, -session).
    // A file name is the bytes given, UTF-8 or not: one that is not still opens.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << PathFromNative(argv[i]);

    // Fonts and painting need a GUI application, and that needs a platform: the offscreen
    // one, unless the caller names another. The tool shows no window, so a display is of no
    // use to it, and one that has gone (a stale DISPLAY over ssh) would stop it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietMessages);
    std::unique_ptr<QCoreApplication> application;
    if (Draws(arguments)) {
        application = std::make_unique<QGuiApplication>(argc, argv);
        InstallFontSubstitutions();
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    applicationMade = true;
    // The program's own setting, unless --lang names a language: Japanese without either,
    // whatever the locale. A bad --lang is told, as a usage error, in the setting's language.
    const std::optional<UiLanguage> chosen = LanguageOption(arguments);
    InstallLanguage(chosen ? *chosen : LanguageSetting(ProgramSettingsFile()));

    QFile out;
    QFile err;
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    const int status = RunCommandLine(arguments, out, err, RunFromModule);
    // A dump into a full disc or a closed pipe is a failure too, not a success.
    if (!out.flush() || out.error() != QFileDevice::NoError) {
        err.write((QStringLiteral("kovrina-cli: ") + QCoreApplication::translate("CliMain", "標準出力に書き込めませんでした．") +
                   QLatin1Char('\n')).toUtf8());
        return status == Exit_Success ? Exit_FileFailed : status;
    }
    return status;
}
