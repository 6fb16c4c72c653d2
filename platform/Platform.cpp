#include "platform/Platform.h"

#include "core/DrawingSurface.h"
#include "platform/FileNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>

namespace {
PlatformServices* current = nullptr;
}

PlatformServices& Platform()
{
    Q_ASSERT_X(current, "Platform", "no platform installed");
    return *current;
}

void SetPlatform(PlatformServices* platform)
{
    current = platform;
}

PlatformInstalled::PlatformInstalled(PlatformServices& platform) : previous_(current)
{
    current = &platform;
}

PlatformInstalled::~PlatformInstalled()
{
    current = previous_;
}

bool FileExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    // Something is there unless the system says there is nothing: a file in a folder that
    // cannot be searched, or a dangling link, goes on to the reader, which says what is wrong.
    const QByteArray native = NativePath(path);
    struct stat info {};
    if (::stat(native.constData(), &info) == 0 || (errno != ENOENT && errno != ENOTDIR))
        return true;
    return ::lstat(native.constData(), &info) == 0;
}

void ReportUnhandledError(int errorNumber)
{
    const QString text =
        QCoreApplication::translate("Platform", "予期しないエラーが発生しました（エラー番号 %1）．\r\n終了します．");
    Platform().MessageBox(text.arg(errorNumber), MsgButtons::Ok, 1, MsgIcon::Critical);
    Platform().EndProgram();
}

QString ProgramFolderPath(const QString& name)
{
    return Platform().ProgramFolder() + QDir::separator() + name;
}

CommonDialog& ComDia()
{
    static CommonDialog dialog;
    return dialog;
}

QStringList PlatformServices::ChooseFiles(const QString&, const QString&)
{
    return {};
}

QString PlatformServices::ChooseFolder(const QString&)
{
    return {};
}

std::optional<QString> PlatformServices::AskText(const QString&, const QString&, const QString&)
{
    return std::nullopt;
}

std::optional<Rgb> PlatformServices::ChooseColour(const QString&, Rgb)
{
    return std::nullopt;
}

int PlatformServices::RunDialog(QDialog&)
{
    return 0;   // QDialog::Rejected; this library has no widgets to name it by
}

void PlatformServices::ShowHelp(const QString& path, bool inProgram)
{
    if (!inProgram && ShellOpen(path) > 32)
        return;
    // A missing page is not shown in the window either: there is nothing to show.
    if (FileExists(path))
        ShowHelpWindow(path);
}

void PlatformServices::ShowHelpWindow(const QString&) {}
