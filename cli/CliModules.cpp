// print, tracks and new, as the tool runs them: from their module beside the program, loaded
// only now. Linking Qt's print system and widgets, or the audio and CUE sheet readers, would
// slow the start of every other command, which uses none of them.
#include "cli/CliModules.h"

#include "cli/CliCommands.h"
#include "cli/CliSession.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

int RunFromModule(CliSession& session)
{
    const bool print = session.Options.Command == CliCommand::Print || session.Options.Command == CliCommand::Sheet;
    const QString file = print ? QStringLiteral(KV_PRINT_MODULE_FILE) : QStringLiteral(KV_TRACKS_MODULE_FILE);
    const QString path = QDir(session.Platform.ProgramFolder()).filePath(file);
    // Never unloaded: what the print system leaves behind lives until the tool ends.
    QLibrary module(path);
    using Entry = int (*)(CliSession*);
    const auto entry = reinterpret_cast<Entry>(module.resolve(ModuleEntry));
    if (!entry) {
        session.Fail(path, QCoreApplication::translate("CliModules", "このコマンドに使う部品を読み込めませんでした（%1）．")
                               .arg(module.errorString()));
        return Exit_FileFailed;
    }
    return entry(&session);
}

int ModuleRun(CliSession& session, CliCommandRun command)
{
    SetPlatform(&session.Platform);
    const int status = command(session);
    SetPlatform(nullptr);
    return status;
}
