#include "cli/CliToolMain.h"

#include "cli/CliArguments.h"
#include "platform/FileNames.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QFile>

QStringList ToolArguments(int argc, char* argv[])
{
    // Taken before the application sees them: it would keep some for itself (-display, -session).
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << PathFromNative(argv[i]);
    return arguments;
}

void InstallToolLanguage(const QStringList& arguments)
{
    // The program's own setting, unless --lang names a language: Japanese without either,
    // whatever the locale. A bad --lang is told, as a usage error, in the setting's language.
    const std::optional<UiLanguage> chosen = LanguageOption(arguments);
    InstallLanguage(chosen ? *chosen : LanguageSetting(ProgramSettingsFile()));
}

int RunTool(const QStringList& arguments, CliCommandRun modular, CliFollowUp* followUp)
{
    InstallToolLanguage(arguments);

    QFile out;
    QFile err;
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    const int status = RunCommandLine(arguments, out, err, modular, followUp);
    // A dump into a full disc or a closed pipe is a failure too, not a success.
    if (!out.flush() || out.error() != QFileDevice::NoError) {
        err.write((QStringLiteral("kovrina-cli: ") + QCoreApplication::translate("CliMain", "標準出力に書き込めませんでした．") +
                   QLatin1Char('\n')).toUtf8());
        return status == Exit_Success ? Exit_FileFailed : status;
    }
    return status;
}
