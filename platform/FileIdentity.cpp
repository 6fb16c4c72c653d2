/*
 * Asks stat() for the device and inode numbers; when that fails, the default identity comes back.
 */
#include "platform/FileIdentity.h"

#include "platform/FileNames.h"

#include <sys/stat.h>

FileIdentity IdentityOf(const QString& path)
{
    struct stat info {};
    if (::stat(NativePath(path).constData(), &info) != 0)
        return {};
    return {static_cast<quint64>(info.st_dev), static_cast<quint64>(info.st_ino), true};
}
