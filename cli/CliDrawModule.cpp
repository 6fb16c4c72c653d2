// The entries of the drawing module: render, sheet and print, the commands that draw or measure
// text, and the measuring new leaves to it. Fonts and painting need a GUI application, which the tool itself never starts, so that
// every command that draws nothing starts without Qt's GUI and SVG libraries.
#include "cli/CliCommands.h"
#include "cli/CliModules.h"
#include "cli/CliSession.h"
#include "cli/CliToolMain.h"
#include "core/PainterSurface.h"

#include <QFile>
#include <QGuiApplication>
#include <QtGlobal>

namespace {

int RunDrawing(CliSession& session)
{
    switch (session.Options.Command) {
    case CliCommand::Render: return RunRender(session);
    // A sheet for a printer is printed by the print module, as print is.
    case CliCommand::Sheet: return session.Options.Printer.isEmpty() ? RunSheet(session) : RunFromModule(session);
    default: return RunFromModule(session);
    }
}

}  // namespace

extern "C" Q_DECL_EXPORT int KovrinaCliDrawMain(int argc, char* argv[])
{
    const QStringList arguments = ToolArguments(argc, argv);
    QGuiApplication application(argc, argv);
    InstallFontSubstitutions();
    return RunTool(arguments, RunDrawing);
}

extern "C" Q_DECL_EXPORT int KovrinaCliFollowUpMain(int argc, char* argv[], const CliFollowUp* followUp)
{
    const QStringList arguments = ToolArguments(argc, argv);
    QGuiApplication application(argc, argv);
    InstallFontSubstitutions();
    InstallToolLanguage(arguments);
    QFile err;
    err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    WarnCutTextsOf(*followUp, err);
    return Exit_Success;
}
