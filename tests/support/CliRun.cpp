/*
 * Runs a command line either through RunCli with memory buffers or as a child process, and returns
 * the exit status and both streams in one CliRun.
 */
#include "tests/support/CliRun.h"

#include "cli/CliCommands.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QProcess>

QStringList CliRun::OutLines() const
{
    return QString::fromUtf8(Out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QJsonObject CliRun::Json() const
{
    return QJsonDocument::fromJson(Out).object();
}

CliRun RunInProcess(const QStringList& arguments)
{
    CliRun run;
    QBuffer out(&run.Out);
    QBuffer err(&run.Err);
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    run.Status = RunCli(arguments, out, err);
    return run;
}

CliRun CliProgram::Run(const QStringList& arguments) const
{
    CliRun run;
    QProcess process;
    process.setProcessEnvironment(Environment);
    if (InChild)
        process.setChildProcessModifier(InChild);
    process.start(Path, arguments);
    // Returns with Status still -1 and both streams empty.
    if (!process.waitForStarted(WaitMs))
        return run;
    process.write(Input);
    process.closeWriteChannel();
    // A run that is killed returns without its output, so it looks the same as one that did not
    // start.
    if (!process.waitForFinished(WaitMs)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // After a crash Status stays -1, but what was written before it is still read.
    if (process.exitStatus() == QProcess::NormalExit)
        run.Status = process.exitCode();
    run.Out = process.readAllStandardOutput();
    run.Err = process.readAllStandardError();
    return run;
}

CliRun RunProgram(const QStringList& arguments)
{
    return CliProgram().Run(arguments);
}
