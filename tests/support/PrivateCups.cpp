/*
 * Runs a cupsd of the test's own inside a temporary folder and drives it with the CUPS
 * command-line tools. Start makes the folder, writes the configuration and polls until the
 * scheduler answers; it must come first, since the queue calls build their paths from that folder.
 * The tools go through RunTool, which points them at the private socket and turns a missing
 * program, a hang or a failing exit code into false and a reason. Printed jobs end up as files
 * under the folder's out.
 */
#include "tests/support/PrivateCups.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>
#include <signal.h>

namespace {

// The scheduler and the administration tools live in sbin, which a user's PATH may lack.
QString FindTool(const QString& name)
{
    QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    return path;
}

bool WriteText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    // A short write counts as a failure too.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// Filters run as the scheduler's own user when it was started as root: they must be able to
// reach the folders.
void OpenToAll(const QString& path, bool writable)
{
    // Mode 755, or 777 when others must write there.
    QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                           QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    if (writable)
        p |= QFile::WriteGroup | QFile::WriteOther;
    QFile::setPermissions(path, p);
}

}  // namespace

PrivateCups::~PrivateCups()
{
    // The members go after this, the process before the folder, so the scheduler is stopped while
    // its socket and spool still exist.
    Stop();
}

QString PrivateCups::Socket() const
{
    // Path dereferences the folder, which is null until Start has made it; hence the empty answer
    // before that.
    return folder_ ? Path(QStringLiteral("cups.sock")) : QString();
}

QString PrivateCups::Output(const QString& queue) const
{
    return Path(QStringLiteral("out/") + queue + QStringLiteral(".out"));
}

QProcessEnvironment PrivateCups::Environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A value that starts with a slash is taken by the CUPS clients as a socket's path, not a host
    // name.
    env.insert(QStringLiteral("CUPS_SERVER"), Socket());
    env.remove(QStringLiteral("KOVRINA_PRINT_PDF"));
    return env;
}

bool PrivateCups::Start(QString* error)
{
    const QString cupsd = FindTool(QStringLiteral("cupsd"));
    if (cupsd.isEmpty()) {
        *error = QStringLiteral("cupsd is not installed (setup.sh installs cups for the tests)");
        return false;
    }
    folder_ = std::make_unique<QTemporaryDir>();
    if (!folder_->isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    // QTemporaryDir makes its folder for the owner alone, which would keep a filter running as
    // another user out of everything below.
    OpenToAll(folder_->path(), false);
    for (const char* sub : {"spool", "spool/tmp", "cache", "state", "log", "ppd", "out"}) {
        QDir().mkpath(Path(QLatin1String(sub)));
        // Only the filters' temporary folder and the folder of printed output need writing by
        // other users.
        OpenToAll(Path(QLatin1String(sub)), QByteArray(sub) == "spool/tmp" || QByteArray(sub) == "out");
    }
    // Only the socket: no network port, no browsing, no web pages; every request allowed.
    const QByteArray server = "Listen " + Socket().toLocal8Bit() + "\n"
                              "LogLevel warn\n"
                              "WebInterface No\n"
                              "Browsing No\n"
                              "DefaultAuthType None\n"
                              "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                              "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                              "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n";
    // FileDevice Yes permits the file: addresses AddQueue gives its queues. The other lines keep
    // the scheduler's folders and logs out of the system's own places.
    const QByteArray files = "ServerRoot " + folder_->path().toLocal8Bit() + "\n"
                             "RequestRoot " + Path(QStringLiteral("spool")).toLocal8Bit() + "\n"
                             "TempDir " + Path(QStringLiteral("spool/tmp")).toLocal8Bit() + "\n"
                             "CacheDir " + Path(QStringLiteral("cache")).toLocal8Bit() + "\n"
                             "StateDir " + Path(QStringLiteral("state")).toLocal8Bit() + "\n"
                             "AccessLog " + Path(QStringLiteral("log/access_log")).toLocal8Bit() + "\n"
                             "ErrorLog " + Path(QStringLiteral("log/error_log")).toLocal8Bit() + "\n"
                             "PageLog " + Path(QStringLiteral("log/page_log")).toLocal8Bit() + "\n"
                             "FileDevice Yes\n";
    if (!WriteText(Path(QStringLiteral("cupsd.conf")), server) ||
        !WriteText(Path(QStringLiteral("cups-files.conf")), files)) {
        *error = QStringLiteral("cannot write the scheduler's configuration");
        return false;
    }
    // With the channels merged, the readAll below also brings what cupsd wrote to standard error.
    // The -f keeps it in the foreground, so the process id held here is the scheduler's own, which
    // Stop and Freeze signal.
    scheduler_.setProcessChannelMode(QProcess::MergedChannels);
    scheduler_.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), Path(QStringLiteral("cupsd.conf")),
                             QStringLiteral("-s"), Path(QStringLiteral("cups-files.conf"))});
    // This tells only that the program was launched; whether it listens on the socket is found out
    // by the loop below.
    if (!scheduler_.waitForStarted(10000)) {
        *error = QStringLiteral("cupsd did not start: ") + scheduler_.errorString();
        return false;
    }
    // Answers once "lpstat -r" reaches it through the socket.
    const QDeadlineTimer deadline(15000);
    // The deadline is looked at only between attempts, so one slow lpstat can stretch the wait
    // beyond 15 seconds.
    while (!deadline.hasExpired()) {
        if (scheduler_.state() != QProcess::Running) {
            *error = QStringLiteral("cupsd ended at once: ") + QString::fromLocal8Bit(scheduler_.readAll());
            // The log may give a reason that the program's own output lacks.
            QFile log(Path(QStringLiteral("log/error_log")));
            if (log.open(QIODevice::ReadOnly))
                *error += QString::fromLocal8Bit(log.readAll());
            return false;
        }
        QString out;
        QString ignored;
        // The text is checked as well as the exit code: "scheduler is not running" does not
        // contain "is running". Failed attempts are expected at first, so their reason is dropped.
        if (RunTool(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &out, &ignored) &&
            out.contains(QStringLiteral("is running")))
            return true;
        QThread::msleep(100);
    }
    *error = QStringLiteral("cupsd does not answer on ") + Socket();
    return false;
}

void PrivateCups::Stop()
{
    // Makes a second call harmless, as when the destructor follows an explicit Stop.
    if (scheduler_.state() == QProcess::NotRunning)
        return;
    // A process held by SIGSTOP does not act on SIGTERM until it is continued; without this a
    // frozen scheduler would sit out the ten seconds and be killed.
    Thaw();
    // By its own process id, and only it.
    scheduler_.terminate();
    if (!scheduler_.waitForFinished(10000)) {
        scheduler_.kill();
        scheduler_.waitForFinished(5000);
    }
}

bool PrivateCups::RunTool(const QString& tool, const QStringList& arguments, QString* output, QString* error)
{
    const QString path = FindTool(tool);
    if (path.isEmpty()) {
        *error = tool + QStringLiteral(" is not installed");
        return false;
    }
    QProcess process;
    process.setProcessEnvironment(Environment());
    process.start(path, arguments);
    // waitForFinished is also false when the program could not be started, so that case ends here
    // along with a timeout and a crash.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        *error = tool + QStringLiteral(" did not finish");
        return false;
    }
    *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    // The output is already handed over here, so the caller has it even when the tool fails; the
    // reason carries both streams.
    if (process.exitCode() != 0) {
        *error = tool + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError()) + *output;
        return false;
    }
    return true;
}

bool PrivateCups::AddQueue(const QString& name, const QString& driver, QString* error)
{
    return AddQueue(name, driver, {}, error);
}

bool PrivateCups::AddQueue(const QString& name, const QString& driver, const QStringList& options, QString* error)
{
    QStringList arguments = {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                             QStringLiteral("file://") + Output(name)};
    arguments << (driver.startsWith(QLatin1Char('/')) ? QStringLiteral("-P") : QStringLiteral("-m")) << driver;
    // Comes before the caller's options, so that a PageSize=Letter among them is the later
    // setting.
    arguments << QStringLiteral("-o") << QStringLiteral("PageSize=A4");
    for (const QString& option : options)
        arguments << QStringLiteral("-o") << option;
    QString out;
    return RunTool(QStringLiteral("lpadmin"), arguments, &out, error);
}

bool PrivateCups::Reject(const QString& name, QString* error)
{
    QString out;
    return RunTool(QStringLiteral("cupsreject"), {name}, &out, error);
}

bool PrivateCups::Disable(const QString& name, QString* error)
{
    QString out;
    // The queue still accepts jobs but does not print them, so WaitUntilIdle returns false while
    // one is waiting here.
    return RunTool(QStringLiteral("cupsdisable"), {name}, &out, error);
}

bool PrivateCups::Delete(const QString& name, QString* error)
{
    QString out;
    return RunTool(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name}, &out, error);
}

// By its own process id, and only it.
void PrivateCups::Freeze()
{
    // The state check matters: without a process the id is 0, and kill with 0 would stop the
    // test's own process group.
    if (scheduler_.state() == QProcess::Running)
        ::kill(static_cast<pid_t>(scheduler_.processId()), SIGSTOP);
}

void PrivateCups::Thaw()
{
    // Continuing a process that is not held changes nothing, so Stop can call this without knowing
    // whether Freeze came before.
    if (scheduler_.state() == QProcess::Running)
        ::kill(static_cast<pid_t>(scheduler_.processId()), SIGCONT);
}

QString PrivateCups::MakeDrivers(const QString& driverInfo, QString* error)
{
    // Repeated calls share this folder. The path returned is absolute, so a PPD file named under
    // it reaches AddQueue's -P branch.
    const QString folder = Path(QStringLiteral("drivers"));
    QDir().mkpath(folder);
    OpenToAll(folder, false);
    QString out;
    if (!RunTool(QStringLiteral("ppdc"), {QStringLiteral("-d"), folder, driverInfo}, &out, error))
        return {};
    return folder;
}

bool PrivateCups::SetDefault(const QString& name, QString* error)
{
    QString out;
    return RunTool(QStringLiteral("lpadmin"), {QStringLiteral("-d"), name}, &out, error);
}

bool PrivateCups::WaitUntilIdle(int timeoutMs)
{
    // A timeout of 0 has expired at once and gives false without asking the scheduler.
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        QString out;
        QString error;
        // Covers the jobs of all queues. A failed lpstat is not taken for an empty list; it is
        // tried again until the deadline.
        if (RunTool(QStringLiteral("lpstat"), {QStringLiteral("-o")}, &out, &error) && out.trimmed().isEmpty())
            return true;
        QThread::msleep(100);
    }
    return false;
}

QString PrivateCups::JobAttributes(const QString& queue, QString* error)
{
    const QString test = Path(QStringLiteral("get-jobs.test"));
    // By default Get-Jobs leaves out finished jobs and gives little more than each job's id and
    // address, hence which-jobs and requested-attributes. ipptool puts the address from its
    // command line in place of $uri.
    const QByteArray request = "{\n"
                               "  NAME \"Get-Jobs\"\n"
                               "  OPERATION Get-Jobs\n"
                               "  GROUP operation-attributes-tag\n"
                               "  ATTR charset attributes-charset utf-8\n"
                               "  ATTR naturalLanguage attributes-natural-language en\n"
                               "  ATTR uri printer-uri $uri\n"
                               "  ATTR keyword which-jobs all\n"
                               "  ATTR keyword requested-attributes job-template,job-description\n"
                               "  STATUS successful-ok\n"
                               "}\n";
    if (!WriteText(test, request)) {
        *error = QStringLiteral("cannot write the ipptool request");
        return {};
    }
    // The socket's path, escaped, is the host of the printer's address.
    const QString host = QString::fromLatin1(QUrl::toPercentEncoding(Socket()));
    QString out;
    // Both values must go into one arg call. The escaped socket starts like %2Ftmp, and a second,
    // chained arg would take that %2 for its own place marker.
    if (!RunTool(QStringLiteral("ipptool"), {QStringLiteral("-v"), QStringLiteral("-t"),
                                            QStringLiteral("ipp://%1/printers/%2").arg(host, queue), test},
                 &out, error))
        return {};
    return out;
}
