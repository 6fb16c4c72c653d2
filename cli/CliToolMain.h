#pragma once
// The body of kovrina-cli's main, shared by the tool and by its drawing module, which starts the
// GUI application the tool itself never starts.
#include "cli/CliCommands.h"

#include <QStringList>

// The command-line arguments as the tool was given them (without the program's name): a file
// name is the bytes given, UTF-8 or not.
QStringList ToolArguments(int argc, char* argv[]);

// With an application running: the language of the tool's messages, the setting's or --lang's.
void InstallToolLanguage(const QStringList& arguments);

// With an application running: installs the language, runs the command line on stdout and
// stderr with modular for the commands kept in modules, and makes a failed write to stdout a
// failure. Returns the exit status. What the command leaves to do goes into followUp.
int RunTool(const QStringList& arguments, CliCommandRun modular, CliFollowUp* followUp = nullptr);

// The drawing module's entry: starts the GUI application and runs the command line in it.
//   extern "C" int KovrinaCliDrawMain(int argc, char* argv[])
inline constexpr char DrawModuleEntry[] = "KovrinaCliDrawMain";

// The drawing module's entry for what a command run in the tool left to do: starts the GUI
// application and tells the follow-up's warnings on stderr. Returns the exit status.
//   extern "C" int KovrinaCliFollowUpMain(int argc, char* argv[], const CliFollowUp* followUp)
inline constexpr char FollowUpEntry[] = "KovrinaCliFollowUpMain";
