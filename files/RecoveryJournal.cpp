#include "files/RecoveryJournal.h"

#include "files/FileBytes.h"
#include "files/LabelFile.h"
#include "platform/FileNames.h"
#include "platform/FilePlaces.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace {

const QString Prefix = QStringLiteral("Recovery-");
const QString LockEnding = QStringLiteral(".lock");
const QString JournalEnding = QStringLiteral(".KVT");

QString JournalOfLock(const QString& lockPath)
{
    return lockPath.left(lockPath.size() - LockEnding.size()) + JournalEnding;
}

QString LockOfJournal(const QString& journalPath)
{
    return journalPath.left(journalPath.size() - JournalEnding.size()) + LockEnding;
}

}  // namespace

std::vector<LeftJournal> FindLeftJournals(const QString& folder)
{
    std::vector<LeftJournal> found;
    // The one listing of the folder: without journals start-up pays nothing more.
    const QStringList names = QDir(folder).entryList({Prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden, QDir::NoSort);
    if (names.isEmpty())
        return found;
    const QSet<QString> present(names.cbegin(), names.cend());
    std::vector<std::pair<QDateTime, LeftJournal>> dated;
    for (const QString& name : names) {
        const QString path = folder + QLatin1Char('/') + name;
        if (name.endsWith(LockEnding)) {
            // A lock without its journal is of no use to anyone once nobody holds it.
            if (present.contains(QFileInfo(JournalOfLock(path)).fileName()))
                continue;
            InstanceLock stale;
            if (stale.Take(path) && !QFileInfo::exists(JournalOfLock(path)))
                stale.RemoveAndRelease();
            continue;
        }
        if (!name.endsWith(JournalEnding))
            continue;
        LeftJournal left;
        left.Path = path;
        if (!left.Lock.Take(LockOfJournal(path)))
            continue;   // its instance runs
        const QFileInfo info(path);
        if (!info.exists()) {
            // Its instance ended between the listing and the lock.
            left.Lock.RemoveAndRelease();
            continue;
        }
        left.DocumentPath = PathFromNative(left.Lock.Note());
        dated.emplace_back(info.lastModified(), std::move(left));
    }
    std::stable_sort(dated.begin(), dated.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& entry : dated)
        found.push_back(std::move(entry.second));
    return found;
}

void RemoveLeftJournal(LeftJournal& left)
{
    QFile::remove(left.Path);
    left.Lock.RemoveAndRelease();
}

RecoveryJournal::RecoveryJournal(const QString& folder) : folder_(folder) {}

RecoveryJournal::~RecoveryJournal() = default;

QString RecoveryJournal::Path() const
{
    return lock_.Held() ? JournalOfLock(lock_.Path()) : QString();
}

bool RecoveryJournal::Write(const LabelTexts& texts, const LabelStyle& style, const QString& documentPath, QString* reason)
{
    if (!lock_.Held()) {
        QDir().mkpath(folder_);   // what went wrong shows in the lock below
        if (!lock_.Create(folder_, Prefix, LockEnding)) {
            QString why;
            *reason = FolderTakesWrites(folder_, false, &why) ? QString() : why;
            return false;
        }
        noted_ = false;
    }
    // The label's own file, so a restored label is saved where it was.
    if (!noted_ || notedPath_ != documentPath) {
        noted_ = lock_.SetNote(NativePath(documentPath));
        notedPath_ = documentPath;
    }
    if (!ReplaceWholeFile(Path(), LabelFileBytes(texts, style), reason))
        return false;
    // What someone typed and has not saved is theirs alone; the later writes keep the
    // permissions of the journal they replace.
    if (!written_)
        QFile::setPermissions(Path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    written_ = true;
    return true;
}

void RecoveryJournal::Remove()
{
    if (written_)
        QFile::remove(Path());
    written_ = false;
}

void RecoveryJournal::End()
{
    if (lock_.Held()) {
        QFile::remove(Path());
        lock_.RemoveAndRelease();
    }
    written_ = false;
    noted_ = false;
}

void RecoveryJournal::Adopt(LeftJournal&& left)
{
    End();
    lock_ = std::move(left.Lock);
    notedPath_ = left.DocumentPath;
    noted_ = true;
    written_ = true;
}
