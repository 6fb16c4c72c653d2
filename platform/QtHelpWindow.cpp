// The help page in a window of the program's own, for a desktop without a browser, and for the
// user who prefers it; and the browser itself, asked so that its failure is seen.
#include "platform/QtPlatform.h"

#include "core/Version.h"
#include "platform/FormGeometry.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QKeySequence>
#include <QPointer>
#include <QProcess>
#include <QShortcut>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QUrl>

namespace {

// One help window for the whole program: F1 again brings it forward at the page.
QPointer<QTextBrowser>& HelpWindow()
{
    static QPointer<QTextBrowser> window;
    return window;
}

}  // namespace

void QtPlatform::ShowHelpWindow(const QString& path)
{
    QPointer<QTextBrowser>& window = HelpWindow();
    if (!window) {
        window = new QTextBrowser;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setObjectName(QStringLiteral("HelpWindow"));
        window->setWindowTitle(QCoreApplication::translate("HelpWindow", "%1 ヘルプ").arg(QString(Version::ProductName)));
        // Links to the outside (the program's site) go to the desktop; links inside the page stay.
        window->setOpenExternalLinks(true);
        window->resize(760, 600);
        KeepWindowPlace(window, QStringLiteral("HelpWindow"));
        new QShortcut(QKeySequence(Qt::Key_Escape), window, [w = window.data()] { w->close(); });
    }
    window->setSource(QUrl::fromLocalFile(path));
    window->show();
    window->raise();
    window->activateWindow();
}

void QtPlatform::ShowHelp(const QString& path, bool inProgram)
{
    if (inProgram) {
        PlatformServices::ShowHelp(path, true);
        return;
    }
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Qt hands the page to xdg-open and never looks back, so a desktop with no browser showed
    // nothing at all. Asked here, xdg-open's failure (no browser, or no xdg-open) opens the
    // program's own window instead; the program does not wait for the browser meanwhile.
    if (!FileExists(path))
        return;
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        ShowHelpWindow(path);
        return;
    }
    auto* process = new QProcess(qApp);
    process->setProgram(opener);
    process->setArguments({QUrl::fromLocalFile(path).toString()});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, [this, process, path](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        if (status != QProcess::NormalExit || code != 0)
            ShowHelpWindow(path);
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [this, process, path](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        ShowHelpWindow(path);
    });
    process->start();
#else
    PlatformServices::ShowHelp(path, false);
#endif
}
