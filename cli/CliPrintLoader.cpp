// print, as the tool runs it: from the module beside the program, loaded only now. Linking Qt's
// print system and widgets would slow the start of every other command, which uses neither.
#include "cli/CliCommands.h"
#include "cli/CliPrintModule.h"
#include "cli/CliSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

int PrintFromModule(CliSession& session)
{
    const QString path = QDir(session.Platform.ProgramFolder()).filePath(QStringLiteral(KV_PRINT_MODULE_FILE));
    // Never unloaded: what the print system leaves behind lives until the tool ends.
    QLibrary module(path);
    using Entry = int (*)(CliSession*);
    const auto entry = reinterpret_cast<Entry>(module.resolve(PrintModuleEntry));
    if (!entry) {
        session.Fail(path, QCoreApplication::translate("CliPrintLoader", "印刷に使う部品を読み込めませんでした（%1）．")
                               .arg(module.errorString()));
        return Exit_FileFailed;
    }
    return entry(&session);
}
