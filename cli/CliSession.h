#pragma once
// What the commands share while one command line runs.
#include "cli/CliArguments.h"
#include "cli/CliPlatform.h"
#include "core/Document.h"

class QIODevice;

struct CliSession {
    CliSession(const CliOptions& options, QIODevice& out, QIODevice& err);
    ~CliSession();
    CliSession(const CliSession&) = delete;
    CliSession& operator=(const CliSession&) = delete;

    const CliOptions& Options;
    QIODevice& Out;
    CliPlatform Platform;
    MemoryLabelFields Fields;

    // Back to the state of a program that has just started, its fields included.
    void FreshState();
    // Before a style library is read into the table: the next fresh state clears it all again.
    void LibraryLoading() { libraryLoaded_ = true; }
    // A line "kovrina-cli: FILE: REASON" on the error stream.
    void Fail(const QString& file, const QString& reason);
    // Reads a label file as the Open command does, by its ending, into a fresh state. False,
    // with the reason told, when it cannot be read or is not a label file.
    bool ReadLabel(const QString& path);
    // False, with the reason told, when the file is missing or cannot be opened for reading.
    bool CheckReadable(const QString& path);

private:
    bool libraryLoaded_ = true;   // the table is in an unknown state until the first reset
};

int RunDump(CliSession& session);
int RunStyles(CliSession& session);
int RunConvert(CliSession& session);
int RunRender(CliSession& session);
int RunSheets(CliSession& session);
int RunSheet(CliSession& session);
