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

QString ProgramFolderPath(const QString& name)
{
    return Platform().ProgramFolder() + QDir::separator() + name;
}

CommonDialog& ComDia()
{
    static CommonDialog dialog;
    return dialog;
}
