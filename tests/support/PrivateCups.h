#pragma once
// A print system of the test's own: cupsd in the foreground with its configuration, spool and
// socket in a fresh folder, queues that write each job into a file there, and nothing else on
// the machine touched. Started by the test and stopped by its process id when it goes.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <memory>

class PrivateCups {
public:
    PrivateCups() = default;
    ~PrivateCups();   // stops the scheduler
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // Starts the scheduler and waits until it answers. False, with the reason, when it cannot:
    // a missing program, a configuration it refuses, a socket that never answers.
    bool Start(QString* error);
    void Stop();

    // A queue that writes every job, as its driver makes it, into Output(name). The driver is
    // a PPD file or a model the scheduler knows ("drv:///sample.drv/generic.ppd"). A4 paper.
    bool AddQueue(const QString& name, const QString& driver, QString* error);
    // The same with options of the queue set as lpadmin -o sets them ("number-up-default=2",
    // "PageSize=Letter").
    bool AddQueue(const QString& name, const QString& driver, const QStringList& options, QString* error);
    // cupsreject, cupsdisable, lpadmin -x: the queue refuses jobs, holds them, is gone.
    bool Reject(const QString& name, QString* error);
    bool Disable(const QString& name, QString* error);
    bool Delete(const QString& name, QString* error);
    // Holds the scheduler still (it keeps its socket but answers nothing) and lets it go on.
    void Freeze();
    void Thaw();
    // PPD files made from a driver information file (ppdc), into a folder of the print system's;
    // the folder, empty when ppdc failed.
    QString MakeDrivers(const QString& driverInfo, QString* error);
    bool SetDefault(const QString& name, QString* error);
    QString Output(const QString& queue) const;

    // The socket clients reach it on; CUPS_SERVER names it.
    QString Socket() const;
    // The environment of a client of this print system only.
    QProcessEnvironment Environment() const;

    // Waits until no job is pending or printing; false when some still is after timeoutMs.
    bool WaitUntilIdle(int timeoutMs = 30000);
    // The attributes of the queue's jobs as ipptool lists them ("copies (integer) = 3"),
    // completed jobs included.
    QString JobAttributes(const QString& queue, QString* error);

private:
    bool RunTool(const QString& tool, const QStringList& arguments, QString* output, QString* error);
    QString Path(const QString& name) const { return folder_->filePath(name); }

    std::unique_ptr<QTemporaryDir> folder_;
    QProcess scheduler_;
};
