#include "platform/BoundedRead.h"

#include "platform/FileNames.h"
#include "platform/SystemReason.h"

#include <QCoreApplication>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileRead Missing()
{
    return FileRead{ReadOutcome::Missing, {}, QCoreApplication::translate("BoundedRead", "ファイルが見つかりません．")};
}

FileRead Failed(const QString& reason)
{
    return FileRead{ReadOutcome::Failed, {}, reason};
}

QString CannotOpen(int error)
{
    return WithSystemReason(QCoreApplication::translate("BoundedRead", "ファイルを開けませんでした．"), error);
}

// The verdict on what a name is, before anything of it is read.
FileRead Judge(const struct stat& info, qint64 limit, BeyondLimit beyond)
{
    if (S_ISDIR(info.st_mode))
        return Failed(QCoreApplication::translate("BoundedRead", "ファイルではなくフォルダです．"));
    if (!S_ISREG(info.st_mode))
        return Failed(QCoreApplication::translate("BoundedRead", "通常のファイルではありません．"));
    if (beyond == BeyondLimit::Refuse && info.st_size > limit)
        return Failed(QCoreApplication::translate("BoundedRead", "ファイルが大きすぎます．"));
    return FileRead{ReadOutcome::Read, {}, {}};
}

// stat() first: a device is never opened (opening some has effects of its own), and a name
// that cannot be looked up says why, where a bare "not found" would mislead.
FileRead LookUp(const QByteArray& native, qint64 limit, BeyondLimit beyond)
{
    struct stat info {};
    if (::stat(native.constData(), &info) != 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) {
            struct stat link {};
            if (::lstat(native.constData(), &link) == 0 && S_ISLNK(link.st_mode))
                return Failed(QCoreApplication::translate("BoundedRead", "リンク先のファイルがありません．"));
            return Missing();
        }
        return Failed(CannotOpen(error));
    }
    return Judge(info, limit, beyond);
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

// The file behind a name that passed the look-up: opened, checked again (the name may have
// become something else since) and read.
FileRead ReadOpened(const QByteArray& native, qint64 limit, BeyondLimit beyond)
{
    // O_NONBLOCK: should the name have become a FIFO since the look-up, open does not wait
    // for a writer; the check below then refuses it.
    Descriptor file(::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.Get() < 0) {
        const int error = errno;
        return error == ENOENT ? Missing() : Failed(CannotOpen(error));
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0)
        return Failed(CannotOpen(errno));
    FileRead verdict = Judge(info, limit, beyond);
    if (!verdict.Ok())
        return verdict;

    // The reported size is a hint only: the loop stops at the limit (one byte past it tells
    // a file that grew beyond it) or at the end, whichever comes first.
    const qint64 stopAt = beyond == BeyondLimit::Refuse ? limit + 1 : limit;
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(std::clamp<qint64>(info.st_size, 0, stopAt)));
    constexpr qint64 Chunk = 1 << 16;
    char buffer[Chunk];
    while (bytes.size() < stopAt) {
        const qint64 want = std::min<qint64>(Chunk, stopAt - bytes.size());
        const ssize_t got = ::read(file.Get(), buffer, static_cast<size_t>(want));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return Failed(WithSystemReason(QCoreApplication::translate("BoundedRead", "読み込み中にエラーが起きました．"), errno));
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<qsizetype>(got));
    }
    if (beyond == BeyondLimit::Refuse && bytes.size() > limit)
        return Failed(QCoreApplication::translate("BoundedRead", "ファイルが大きすぎます．"));
    return FileRead{ReadOutcome::Read, std::move(bytes), {}};
}

}  // namespace

FileRead CheckReadableFile(const QString& path, qint64 limit)
{
    if (path.isEmpty())
        return Missing();
    return LookUp(NativePath(path), limit, BeyondLimit::Refuse);
}

QString FolderListingFailure(const QString& path)
{
    const QByteArray native = NativePath(path);
    DIR* dir = ::opendir(native.constData());
    int error = dir ? 0 : errno;
    if (dir)
        ::closedir(dir);
    // Listing takes read permission, reaching the files search permission.
    struct stat info {};
    if (error == 0 && ::stat((native + "/.").constData(), &info) != 0)
        error = errno;
    if (error == 0)
        return QString();
    return WithSystemReason(QCoreApplication::translate("BoundedRead", "フォルダを読めません．"), error);
}

FileRead CheckOpenableFile(const QString& path)
{
    if (path.isEmpty())
        return Missing();
    const QByteArray native = NativePath(path);
    constexpr qint64 AnySize = std::numeric_limits<qint64>::max();
    FileRead verdict = LookUp(native, AnySize, BeyondLimit::KeepStart);
    if (!verdict.Ok())
        return verdict;
    const Descriptor file(::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.Get() < 0) {
        const int error = errno;
        return error == ENOENT ? Missing() : Failed(CannotOpen(error));
    }
    return verdict;
}

FileRead ReadBoundedFile(const QString& path, qint64 limit, BeyondLimit beyond)
{
    if (path.isEmpty())
        return Missing();
    const QByteArray native = NativePath(path);
    FileRead verdict = LookUp(native, limit, beyond);
    if (!verdict.Ok())
        return verdict;
    verdict = ReadOpened(native, limit, beyond);
    verdict.AfterLookUp = true;
    return verdict;
}


