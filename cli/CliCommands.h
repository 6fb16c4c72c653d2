#pragma once
// The commands of kovrina-cli. Each reads its files into a fresh program state with the
// program's own procedures and reports on the two streams it is given.
#include <QStringList>

class QIODevice;

// Exit statuses.
constexpr int Exit_Success = 0;
constexpr int Exit_FileFailed = 1;   // a file could not be read, was not what it should be, or could not be written
constexpr int Exit_Usage = 2;

// Runs one command line (without the program's name). Installs its own platform layer and
// label fields for the run and leaves none installed afterwards.
int RunCli(const QStringList& arguments, QIODevice& out, QIODevice& err);
