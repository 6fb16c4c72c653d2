#pragma once
// A lock that a running program holds on a file of its own for as long as it runs. The system
// lets go of it however the process ends, killed included, so a lock that another process can
// take belongs to nobody alive: that is how one instance tells a journal of a live instance
// from one left behind.
#include <QByteArray>
#include <QString>

class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();   // lets go; the file stays
    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&& other) noexcept;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Makes a new file in folder, named prefix + a part no other file there has + suffix, and
    // holds its lock. False when the folder takes no new file.
    bool Create(const QString& folder, const QString& prefix, const QString& suffix);
    // Takes the lock of the file at path, making the file when it is missing. False when
    // another process (or another lock of this one) holds it, or the file cannot be opened,
    // is a link, is no plain file or belongs to another user.
    bool Take(const QString& path);

    bool Held() const { return fd_ >= 0; }
    const QString& Path() const { return path_; }

    // The file's bytes, which only its holder writes: a note beside the lock (the path of the
    // label the journal belongs to). Reading is for the holder too, after Take. A file larger
    // than limit is no note its holder wrote, and is not read: empty.
    QByteArray Note(qint64 limit) const;
    bool SetNote(const QByteArray& note);

    // Lets go of the lock; the file stays for the next one to take.
    void Release();
    // Removes the file while the lock is still held, so no one takes it in between, then
    // lets go.
    void RemoveAndRelease();

private:
    // 0 when the lock is held; else the errno of the open, or EWOULDBLOCK (held by another),
    // or ESTALE (the file was removed between the open and the lock).
    int Hold(const QByteArray& native, int flags);

    int fd_ = -1;
    QString path_;
};
