// print, tracks, new and lookup, as the tool runs them: from their module beside the program,
// loaded only now. Linking Qt's print system and widgets, the audio and CUE sheet readers or Qt's
// network module would slow the start of every other command, which uses none of them.
#include "cli/CliModules.h"

#include "cli/CliCommands.h"
#include "cli/CliSession.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

QFunctionPointer ModuleFunction(CliSession& session, const char* file, const char* name)
{
    const QString path = QDir(session.Platform.ProgramFolder()).filePath(QString::fromUtf8(file));
    // Never unloaded: what the print system leaves behind lives until the tool ends.
    QLibrary module(path);
    const QFunctionPointer function = module.resolve(name);
    if (!function)
        session.Fail(path, QCoreApplication::translate("CliModules", "このコマンドに使う部品を読み込めませんでした（%1）．")
                               .arg(module.errorString()));
    return function;
}

int RunFromModule(CliSession& session)
{
    const CliCommand command = session.Options.Command;
    const char* const file = command == CliCommand::Print || command == CliCommand::Sheet ? KV_PRINT_MODULE_FILE
                             : command == CliCommand::Lookup                               ? KV_LOOKUP_MODULE_FILE
                                                                                           : KV_TRACKS_MODULE_FILE;
    using Entry = int (*)(CliSession*);
    const auto entry = reinterpret_cast<Entry>(ModuleFunction(session, file, ModuleEntry));
    return entry ? entry(&session) : Exit_FileFailed;
}

int ModuleRun(CliSession& session, CliCommandRun command)
{
    const PlatformInstalled installed(session.Platform);
    return command(session);
}
