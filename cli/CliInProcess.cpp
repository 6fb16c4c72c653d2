// The command line with every command in the process, as the tests run it.
#include "cli/CliCommands.h"
#include "cli/CliSession.h"

namespace {

int RunHere(CliSession& session)
{
    switch (session.Options.Command) {
    case CliCommand::Tracks: return RunTracks(session);
    case CliCommand::New: return RunNew(session);
    case CliCommand::Lookup: return RunLookup(session);
    case CliCommand::Render: return RunRender(session);
    case CliCommand::Sheet: return session.Options.Printer.isEmpty() ? RunSheet(session) : RunSheetPrint(session);
    // Only Print gets here: RunCommandLine runs Help, Dump, Styles, Convert and Sheets itself, so
    // a new command sent through modular needs its own case above.
    default: return RunPrint(session);
    }
}

}  // namespace

int RunCli(const QStringList& arguments, QIODevice& out, QIODevice& err)
{
    CliFollowUp followUp;
    const int status = RunCommandLine(arguments, out, err, RunHere, &followUp);
    // Does nothing while LabelFile is empty; the warnings leave the command's status unchanged.
    WarnCutTextsOf(followUp, err);
    return status;
}
