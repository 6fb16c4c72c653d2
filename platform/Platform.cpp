#include "platform/Platform.h"

#include <QDir>
#include <QFileInfo>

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

bool FileExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    return QFileInfo::exists(path);
}

void ReportUnhandledError(int errorNumber)
{
    Platform().MessageBox(QStringLiteral("予期しないエラーが発生しました（エラー番号 %1）．").arg(errorNumber) +
                              QStringLiteral("\r\n終了します．"),
                          MsgButtons::Ok, 1, MsgIcon::Critical);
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
