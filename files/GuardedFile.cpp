#include "files/GuardedFile.h"

#include "files/FileBytes.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QLockFile>

namespace {

// A save takes milliseconds; a program that holds the lock longer has hung or is gone, and a
// lock left by a program that is gone is taken over.
constexpr int LockWaitMs = 2000;
constexpr int StaleLockMs = 30000;

QByteArray HashOf(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

}  // namespace

GuardedFile::GuardedFile(QString path) : path_(std::move(path)) {}

GuardedFile::State GuardedFile::StateOf(const QString& path, const QByteArray* bytes)
{
    State state;
    const QFileInfo info(path);
    state.Exists = info.exists() || info.isSymLink();
    if (!state.Exists)
        return state;
    state.Size = info.size();
    state.Modified = info.lastModified();
    QByteArray read;
    QString reason;
    if (!bytes && ReadWholeFile(path, &read, &reason) == ReadOutcome::Read)
        bytes = &read;
    if (bytes) {
        state.Readable = true;
        state.Hash = HashOf(*bytes);
    }
    return state;
}

bool GuardedFile::Same(const State& a, const State& b)
{
    if (a.Exists != b.Exists)
        return false;
    if (!a.Exists)
        return true;
    if (a.Readable && b.Readable)
        return a.Hash == b.Hash;
    return a.Readable == b.Readable && a.Size == b.Size && a.Modified == b.Modified;
}

ReadOutcome GuardedFile::Read(QByteArray* bytes, QString* reason)
{
    const ReadOutcome outcome = ReadWholeFile(path_, bytes, reason);
    read_ = StateOf(path_, outcome == ReadOutcome::Read ? bytes : nullptr);
    return outcome;
}

void GuardedFile::Remember() { read_ = StateOf(path_, nullptr); }

bool GuardedFile::ChangedSinceRead() const { return !Same(read_, StateOf(path_, nullptr)); }

GuardedWrite GuardedFile::Write(const QByteArray& bytes, QString* reason)
{
    QLockFile lock(path_ + QStringLiteral(".lock"));
    lock.setStaleLockTime(StaleLockMs);
    // A folder where no lock can be made is one where the file cannot be replaced either: the
    // replace below then says why.
    if (!lock.tryLock(LockWaitMs) && lock.error() == QLockFile::LockFailedError) {
        *reason = QCoreApplication::translate("GuardedFile", "ほかのプログラムがこのファイルを書き込み中です．");
        return GuardedWrite::Failed;
    }
    if (ChangedSinceRead())
        return GuardedWrite::ChangedSinceRead;
    if (const Result replaced = ReplaceWholeFile(path_, bytes); !replaced) {
        *reason = replaced.Reason();
        return GuardedWrite::Failed;
    }
    read_ = StateOf(path_, &bytes);
    return GuardedWrite::Written;
}
