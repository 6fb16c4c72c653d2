#pragma once
// The commands of kovrina-cli. Each reads its files into a fresh program state with the
// program's own procedures and reports on the two streams it is given.
#include <QStringList>

class QIODevice;
struct CliSession;

// Exit statuses.
constexpr int Exit_Success = 0;
constexpr int Exit_FileFailed = 1;   // a file could not be read, was not what it should be, or could not be written
constexpr int Exit_Usage = 2;

// The print command. It alone needs Qt's print system and widgets: the tool fetches it from
// a module of its own only when it prints (PrintFromModule), and every other command starts
// without those libraries.
using PrintCommand = int (*)(CliSession& session);

// Runs one command line (without the program's name), print through print. Installs its own
// platform layer and label fields for the run and leaves none installed afterwards.
int RunCommandLine(const QStringList& arguments, QIODevice& out, QIODevice& err, PrintCommand print);
// The same with print run in this process; defined with the print command (kvcliprint).
int RunCli(const QStringList& arguments, QIODevice& out, QIODevice& err);
// Loads the print module beside the program and runs the command in it.
int PrintFromModule(CliSession& session);
