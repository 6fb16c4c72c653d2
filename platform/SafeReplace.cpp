#include "platform/SafeReplace.h"

#include "platform/FileNames.h"
#include "platform/SystemReason.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int MaxLinkHops = 40;

// Follows symbolic links to the name they end at, so the link itself is kept and its target
// replaced. A name that does not exist (a new file, the target of a dangling link) ends it:
// *missing is then why it was not found (ENOENT, or ENOTDIR for a path through a file), else
// 0 with *info what the name is.
bool FollowLinks(QByteArray path, QByteArray* resolved, struct stat* info, int* missing, int* error)
{
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        if (::lstat(path.constData(), info) != 0) {
            if (errno == ENOENT || errno == ENOTDIR) {
                *missing = errno;
                *resolved = path;
                return true;
            }
            *error = errno;
            return false;
        }
        if (!S_ISLNK(info->st_mode)) {
            *missing = 0;
            *resolved = path;
            return true;
        }
        char buffer[PATH_MAX];
        const ssize_t length = ::readlink(path.constData(), buffer, sizeof buffer);
        if (length < 0) {
            *error = errno;
            return false;
        }
        QByteArray next(buffer, static_cast<qsizetype>(length));
        if (!next.startsWith('/')) {
            const qsizetype slash = path.lastIndexOf('/');
            next.prepend(slash < 0 ? QByteArray() : path.left(slash + 1));
        }
        path = next;
    }
    *error = ELOOP;
    return false;
}

// The target's name as the start of a temporary name beside it: a name may have 255 bytes,
// and the dot and the tag around it must fit too. A long name is cut before a character, not
// inside one, so the temporary name is still readable where it is seen.
QByteArray TemporaryStem(const QByteArray& name)
{
    constexpr qsizetype MaxStemBytes = 200;
    if (name.size() <= MaxStemBytes)
        return name;
    qsizetype cut = MaxStemBytes;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    return name.left(cut);
}

QByteArray HiddenName(const QByteArray& folder, const QByteArray& name)
{
    // One number from the system's source: the global generator would first seed a whole
    // state of its own from it, which costs more than the rest of a small file's save.
    const quint32 tag = QRandomGenerator::system()->generate();
    return folder + "/." + TemporaryStem(name) + '.' + QByteArray::number(tag, 36) + ".part";
}

// Where a descriptor's file is named in /proc: giving a nameless file a name needs it
// (AT_EMPTY_PATH needs privileges).
QByteArray ProcEntry(int fd)
{
    return "/proc/self/fd/" + QByteArray::number(fd);
}

void SyncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

unsigned NewFileMode()
{
    // Read once: reading the umask means setting it, and a file another thread made meanwhile
    // would get the wrong mode. Nothing in the program changes it.
    static const unsigned mode = [] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return 0666u & ~static_cast<unsigned>(mask);
    }();
    return mode;
}

bool WriteAll(int fd, const char* data, qint64 length, qint64 offset, int* error)
{
    while (length > 0) {
        const ssize_t done = offset < 0 ? ::write(fd, data, static_cast<size_t>(length))
                                        : ::pwrite(fd, data, static_cast<size_t>(length), offset);
        if (done < 0) {
            if (errno == EINTR)
                continue;
            *error = errno;
            return false;
        }
        if (done == 0) {
            *error = ENOSPC;
            return false;
        }
        data += done;
        length -= done;
        if (offset >= 0)
            offset += done;
    }
    return true;
}

// The whole file rewritten in its own place: for a file whose folder takes no new name.
// Space is reserved before the first byte changes, so a full disk leaves the file as it was.
bool UpdateInPlace(const QByteArray& path, const QByteArray& bytes, QString* reason)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *reason = WithSystemReason(QCoreApplication::translate("SafeReplace", "ファイルを開けませんでした．"), errno);
        return false;
    }
    int error = 0;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = errno;
    } else if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        *reason = QCoreApplication::translate("SafeReplace", "通常のファイルではないので，書き込みません．");
        return false;
    } else if (bytes.size() > info.st_size) {
        const int reserved = ::posix_fallocate(fd, 0, bytes.size());
        if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL)
            error = reserved;
    }
    if (error == 0 && WriteAll(fd, bytes.constData(), bytes.size(), 0, &error)) {
        if (::ftruncate(fd, bytes.size()) != 0 || ::fsync(fd) != 0)
            error = errno;
    }
    ::close(fd);
    if (error != 0) {
        *reason = WithSystemReason(QCoreApplication::translate("SafeReplace", "書き込みに失敗しました．"), error);
        return false;
    }
    return true;
}

}  // namespace

OutputBatch::~OutputBatch()
{
    SyncFolders();
}

void OutputBatch::SyncFolders()
{
    for (const QByteArray& folder : std::as_const(unsynced_))
        SyncFolder(folder);
    unsynced_.clear();
}

ReplacingFile::ReplacingFile(const QString& target, OutputBatch* batch) : target_(target), batch_(batch) {}

ReplacingFile::~ReplacingFile()
{
    Discard();
}

Result ReplacingFile::Begin()
{
    QString reason;
    bool trusted = false;
    if (Start(&reason, &trusted))
        return Result::Done();
    // The folder may have gone or changed since it was looked up: the checks once more, in
    // their order, so that the reason is the one a single output gets.
    if (!trusted)
        return Result::Failed(reason);
    batch_->checkedFolder_.clear();
    reason.clear();
    return Start(&reason, &trusted) ? Result::Done() : Result::Failed(reason);
}

bool ReplacingFile::Start(QString* reason, bool* trusted)
{
    folderLocked_ = false;
    QByteArray path;
    struct stat info {};
    int missing = 0;
    int error = 0;
    if (target_.isEmpty() || !FollowLinks(NativePath(target_), &path, &info, &missing, &error)) {
        *reason = WithSystemReason(QCoreApplication::translate("SafeReplace", "ファイルを作れませんでした．"), error == 0 ? ENOENT : error);
        return false;
    }
    resolved_ = PathFromNative(path);
    const qsizetype slash = path.lastIndexOf('/');
    folder_ = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    name_ = path.mid(slash + 1);

    // A batch writes its outputs into one folder: it is looked up for the first of them.
    *trusted = batch_ && !batch_->checkedFolder_.isEmpty() && folder_ == batch_->checkedFolder_;
    if (!*trusted) {
        struct stat folder {};
        const int folderError = ::stat(folder_.constData(), &folder) != 0 ? errno : S_ISDIR(folder.st_mode) ? 0 : ENOTDIR;
        if (folderError != 0) {
            if (folderError == ENOENT || folderError == ENOTDIR)
                *reason = QCoreApplication::translate("SafeReplace", "保存先のフォルダがありません．");
            else
                *reason = WithSystemReason(QCoreApplication::translate("SafeReplace", "ファイルを作れませんでした．"), folderError);
            return false;
        }
        if (batch_)
            batch_->checkedFolder_ = folder_;
    }
    if (name_.isEmpty()) {
        *reason = QCoreApplication::translate("SafeReplace", "同じ名前のフォルダがあります．");
        return false;
    }
    // What the links end at was looked up while following them.
    targetExists_ = missing == 0;
    if (!targetExists_ && missing != ENOENT) {
        *reason = WithSystemReason(QCoreApplication::translate("SafeReplace", "ファイルを作れませんでした．"), missing);
        return false;
    }
    if (targetExists_) {
        if (S_ISDIR(info.st_mode)) {
            *reason = QCoreApplication::translate("SafeReplace", "同じ名前のフォルダがあります．");
            return false;
        }
        if (!S_ISREG(info.st_mode)) {
            *reason = QCoreApplication::translate("SafeReplace", "通常のファイルではないので，書き込みません．");
            return false;
        }
        // A file its owner made read-only stays as it is: the folder would allow the rename
        // that puts the new file in its place, but the file itself refuses to be written.
        if (::access(path.constData(), W_OK) != 0 && errno == EACCES) {
            *reason = QCoreApplication::translate("SafeReplace", "書き込みが禁止されたファイルなので，置き換えません．");
            return false;
        }
        targetMode_ = info.st_mode & 07777;
        targetOwner_ = info.st_uid;
        targetGroup_ = info.st_gid;
    }

    fd_ = ::open(folder_.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd_ >= 0 && ::access(ProcEntry(fd_).constData(), F_OK) != 0) {
        // A nameless file gets its name through /proc, which a chroot may lack.
        ::close(fd_);
        fd_ = -1;
        errno = ENOENT;
    }
    if (fd_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL || errno == ENOENT)) {
        // This file system makes no nameless files: a hidden named one, removed on failure.
        QByteArray pattern = folder_ + "/." + TemporaryStem(name_) + ".XXXXXX";
        fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd_ >= 0)
            namedTemporary_ = pattern;
    }
    if (fd_ < 0) {
        const int createError = errno;
        folderLocked_ = targetExists_ && (createError == EACCES || createError == EPERM) &&
                        ::access(path.constData(), W_OK) == 0;
        *reason = WithSystemReason(QCoreApplication::translate("SafeReplace", "ファイルを作れませんでした．"), createError);
        return false;
    }
    writeError_ = 0;
    committed_ = false;
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 ReplacingFile::writeData(const char* data, qint64 length)
{
    if (fd_ < 0 || writeError_ != 0)
        return -1;
    int error = 0;
    if (!WriteAll(fd_, data, length, -1, &error)) {
        writeError_ = error;
        setErrorString(SystemReason(error));
        return -1;
    }
    return length;
}

Result ReplacingFile::WritesSoFar() const
{
    if (writeError_ == 0)
        return Result::Done();
    return Result::Failed(WithSystemReason(QCoreApplication::translate("SafeReplace", "書き込みに失敗しました．"), writeError_));
}

bool ReplacingFile::seek(qint64 position)
{
    if (fd_ < 0 || ::lseek(fd_, position, SEEK_SET) < 0)
        return false;
    return QIODevice::seek(position);
}

qint64 ReplacingFile::size() const
{
    struct stat info {};
    return fd_ >= 0 && ::fstat(fd_, &info) == 0 ? info.st_size : 0;
}

Result ReplacingFile::Commit()
{
    QString reason;
    return Finish(&reason) ? Result::Done() : Result::Failed(reason);
}

bool ReplacingFile::Finish(QString* reason)
{
    if (fd_ < 0) {
        *reason = QCoreApplication::translate("SafeReplace", "ファイルを作れませんでした．");
        return false;
    }
    // Set before the sync: the mode is in the inode the sync writes with the file's size.
    if (writeError_ == 0) {
        ::fchmod(fd_, targetExists_ ? targetMode_ : NewFileMode());
        if (targetExists_ && ::geteuid() == 0 && ::fchown(fd_, targetOwner_, targetGroup_) != 0) {
            // Root writing someone's file: the owner stays where it can; nothing else depends on it.
        }
    }
    // A write that failed at any point (a full disk) fails the whole output: a writer that
    // does not look at its results must not get a cut file put in place. The data and what
    // reading them needs are synced; times are not waited for.
    if (writeError_ == 0 && ::fdatasync(fd_) != 0)
        writeError_ = errno;
    if (writeError_ != 0) {
        *reason = WithSystemReason(QCoreApplication::translate("SafeReplace", "書き込みに失敗しました．"), writeError_);
        Discard();
        return false;
    }
    if (!PutInPlace(reason)) {
        Discard();
        return false;
    }
    committed_ = true;
    QIODevice::close();
    ::close(fd_);
    fd_ = -1;
    // The new name is on disk once its folder is synced: now, or by the batch before it
    // reports that its outputs were written.
    if (batch_)
        batch_->unsynced_.insert(folder_);
    else
        SyncFolder(folder_);
    return true;
}

bool ReplacingFile::PutInPlace(QString* reason)
{
    const QByteArray target = folder_ + '/' + name_;
    int error = 0;
    if (!namedTemporary_.isEmpty()) {
        if (::rename(namedTemporary_.constData(), target.constData()) == 0) {
            namedTemporary_.clear();
            return true;
        }
        error = errno;
    } else {
        const QByteArray self = ProcEntry(fd_);
        if (!targetExists_) {
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW) == 0)
                return true;
            error = errno;
        }
        if (targetExists_ || error == EEXIST) {
            // A name of its own first, then one rename over the old file: never a moment
            // without a whole file at the target.
            error = EEXIST;
            for (int attempt = 0; attempt < 16 && error == EEXIST; ++attempt) {
                const QByteArray hidden = HiddenName(folder_, name_);
                if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, hidden.constData(), AT_SYMLINK_FOLLOW) != 0) {
                    error = errno;
                    continue;
                }
                if (::rename(hidden.constData(), target.constData()) == 0)
                    return true;
                error = errno;
                ::unlink(hidden.constData());
            }
        }
    }
    *reason = WithSystemReason(QCoreApplication::translate("SafeReplace", "ファイルを置き換えられませんでした．"), error);
    return false;
}

void ReplacingFile::Discard()
{
    if (isOpen())
        QIODevice::close();
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!committed_ && !namedTemporary_.isEmpty()) {
        ::unlink(namedTemporary_.constData());
        namedTemporary_.clear();
    }
}

Result ReplaceFileContents(const QString& path, const QByteArray& bytes, WhenFolderLocked locked, OutputBatch* batch)
{
    ReplacingFile file(path, batch);
    if (Result begun = file.Begin(); !begun) {
        if (locked == WhenFolderLocked::UpdateInPlace && file.FolderTakesNoFile()) {
            QString reason;
            return UpdateInPlace(NativePath(file.ResolvedTarget()), bytes, &reason) ? Result::Done() : Result::Failed(reason);
        }
        return begun;
    }
    file.write(bytes);
    return file.Commit();
}

namespace {

bool AppendBytes(const QString& path, const QByteArray& bytes, QString* reason)
{
    const QByteArray native = NativePath(path);
    struct stat info {};
    if (::stat(native.constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
        *reason = S_ISDIR(info.st_mode) ? QCoreApplication::translate("SafeReplace", "同じ名前のフォルダがあります．")
                                        : QCoreApplication::translate("SafeReplace", "通常のファイルではないので，書き込みません．");
        return false;
    }
    // O_NONBLOCK: a FIFO that appeared since the look-up fails to open instead of waiting.
    const int fd = ::open(native.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        *reason = WithSystemReason(QCoreApplication::translate("SafeReplace", "ファイルを開けませんでした．"), errno);
        return false;
    }
    int error = 0;
    if (::fstat(fd, &info) != 0) {
        error = errno;
    } else if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        *reason = QCoreApplication::translate("SafeReplace", "通常のファイルではないので，書き込みません．");
        return false;
    } else {
        WriteAll(fd, bytes.constData(), bytes.size(), -1, &error);
    }
    ::close(fd);
    if (error != 0) {
        *reason = WithSystemReason(QCoreApplication::translate("SafeReplace", "書き込みに失敗しました．"), error);
        return false;
    }
    return true;
}

}  // namespace

Result AppendToFile(const QString& path, const QByteArray& bytes)
{
    QString reason;
    return AppendBytes(path, bytes, &reason) ? Result::Done() : Result::Failed(reason);
}

bool IsWritableRegularFile(const QString& path)
{
    const QByteArray native = NativePath(path);
    struct stat info {};
    return ::stat(native.constData(), &info) == 0 && S_ISREG(info.st_mode) && ::access(native.constData(), W_OK) == 0;
}
