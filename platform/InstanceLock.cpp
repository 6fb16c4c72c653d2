#include "platform/InstanceLock.h"

#include "platform/FileNames.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

InstanceLock::~InstanceLock()
{
    Release();
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_))
{
}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept
{
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
    }
    return *this;
}

int InstanceLock::Hold(const QByteArray& native, int flags)
{
    // Not through a link: a lock is a file of the folder's own, and its holder writes it.
    const int fd = ::open(native.constData(), flags | O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0)
        return errno;
    // flock, not fcntl: its lock belongs to this open file, so a second Take in the same
    // process is refused as another process's would be, and closing another descriptor of
    // the same file does not drop it.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return EWOULDBLOCK;
    }
    // Whoever removes a lock file holds its lock while doing so; a file removed between our
    // open and our lock is not the one the name stands for any more.
    struct stat held {};
    struct stat named {};
    if (::fstat(fd, &held) != 0 || ::stat(native.constData(), &named) != 0 || held.st_dev != named.st_dev ||
        held.st_ino != named.st_ino) {
        ::close(fd);
        return ESTALE;
    }
    // A file found there that is another user's, or no plain file, is nobody's lock of ours
    // (one just made is ours, whatever owner the file system shows).
    if (!(flags & O_EXCL) && (!S_ISREG(held.st_mode) || held.st_uid != ::geteuid())) {
        ::close(fd);
        return EACCES;
    }
    fd_ = fd;
    return 0;
}

bool InstanceLock::Create(const QString& folder, const QString& prefix, const QString& suffix)
{
    Release();
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString unique = QString::number(QRandomGenerator::system()->generate64(), 36);
        const QString path = folder + QLatin1Char('/') + prefix + unique + suffix;
        const int error = Hold(NativePath(path), O_CREAT | O_EXCL);
        if (error == 0) {
            path_ = path;
            return true;
        }
        // A name taken, or a file removed under us, is worth another name; a folder that
        // takes no file is not.
        if (error != EEXIST && error != EWOULDBLOCK && error != ESTALE)
            return false;
    }
    return false;
}

bool InstanceLock::Take(const QString& path)
{
    Release();
    if (Hold(NativePath(path), O_CREAT) != 0)
        return false;
    path_ = path;
    return true;
}

QByteArray InstanceLock::Note(qint64 limit) const
{
    QByteArray note;
    struct stat info {};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0 || info.st_size > limit)
        return note;
    note.resize(static_cast<qsizetype>(info.st_size));
    qsizetype done = 0;
    while (done < note.size()) {
        const ssize_t got = ::pread(fd_, note.data() + done, static_cast<size_t>(note.size() - done), done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += got;
    }
    note.truncate(done);
    return note;
}

bool InstanceLock::SetNote(const QByteArray& note)
{
    if (fd_ < 0 || ::ftruncate(fd_, 0) != 0)
        return false;
    qsizetype done = 0;
    while (done < note.size()) {
        const ssize_t put = ::pwrite(fd_, note.constData() + done, static_cast<size_t>(note.size() - done), done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += put;
    }
    return true;
}

void InstanceLock::Release()
{
    if (fd_ >= 0)
        ::close(fd_);   // the only descriptor of this open file: the lock goes with it
    fd_ = -1;
    path_.clear();
}

void InstanceLock::RemoveAndRelease()
{
    if (fd_ >= 0)
        ::unlink(NativePath(path_).constData());
    Release();
}
