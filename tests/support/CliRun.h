#pragma once
// kovrina-cli in a test: a command line run in this process, as the tool's main runs it, or
// the built program run as a process; either way its exit status and both of its streams.
#include <QByteArray>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>

struct CliRun {
    int Status = -1;   // -1: the program crashed, was killed or did not end in time
    QByteArray Out;
    QByteArray Err;

    QString ErrText() const { return QString::fromUtf8(Err); }
    // The lines of the standard output, empty ones left out.
    QStringList OutLines() const;
    QJsonObject Json() const;
};

// RunCli with the streams kept in memory.
CliRun RunInProcess(const QStringList& arguments);

// The program as a process, and how it is started.
struct CliProgram {
    QString Path = QStringLiteral(KV_BINARY_DIR "/bin/kovrina-cli");
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    QByteArray Input;               // its standard input, closed after these bytes
    std::function<void()> InChild;  // runs in the new process before the program starts
    int WaitMs = 60000;             // after that it is killed

    CliRun Run(const QStringList& arguments) const;
};

// The built program, started as it is from a shell.
CliRun RunProgram(const QStringList& arguments);
