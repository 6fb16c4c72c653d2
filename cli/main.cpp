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
#include <memory>

namespace {

// Qt's own warnings (a missing runtime folder, a font it substitutes) are noise in a script's
// error stream, which carries the tool's messages only; failures are reported by the tool.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

// Reading, writing and converting files draws nothing: those commands start without a
// platform, a font database or the font substitutions, which are most of the tool's start.
bool DrawsOrMeasures(const QStringList& arguments)
{
    const QString command = arguments.value(0);
    return command != QLatin1String("dump") && command != QLatin1String("styles") &&
           command != QLatin1String("convert");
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
    std::unique_ptr<QCoreApplication> application;
    if (DrawsOrMeasures(arguments)) {
        application = std::make_unique<QGuiApplication>(argc, argv);
        InstallFontSubstitutions();
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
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
