#include "files/RecoveryJournal.h"

#include "files/FileBytes.h"
#include "files/LabelFile.h"
#include "platform/FileNames.h"
#include "platform/FilePlaces.h"

#include <QDataStream>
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

// The note beside the lock: the label's own file and, when the label file loses characters,
// the texts as typed. It is rewritten in place, so a note cut short by a crash is read as
// no note: the journal alone still holds the label.
constexpr quint32 NoteStart = 0x4B564A4E;   // "KVJN"
constexpr quint32 NoteEnd = 0x454E4421;     // "END!"

QByteArray NoteBytes(const QString& documentPath, const std::optional<LabelTexts>& typed)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << NoteStart << NativePath(documentPath) << typed.has_value();
    if (typed) {
        for (int field = 0; field < LabelFieldCount; ++field)
            out << (*typed)[field];
    }
    out << NoteEnd;
    return bytes;
}

// The note holds the label's path and, at most, the journal's texts as typed: two bytes a
// character where the journal has one or two, four for a character the journal writes as "?".
// A note larger than that for its journal was not written by the program, and is not read.
qint64 NoteLimit(const QString& journalPath)
{
    constexpr qint64 PathAndFrame = 64 * 1024;
    const qint64 journal = std::min<qint64>(QFileInfo(journalPath).size(), MaxLabelFileBytes);
    return 4 * journal + PathAndFrame;
}

void ReadNote(const QByteArray& bytes, LeftJournal& left)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 start = 0;
    QByteArray path;
    bool hasTexts = false;
    LabelTexts texts;
    in >> start >> path >> hasTexts;
    if (hasTexts) {
        for (int field = 0; field < LabelFieldCount; ++field)
            in >> texts[field];
    }
    quint32 end = 0;
    in >> end;
    if (in.status() != QDataStream::Ok || start != NoteStart || end != NoteEnd)
        return;
    left.DocumentPath = PathFromNative(path);
    if (hasTexts)
        left.TypedTexts = texts;
}

}  // namespace

LabelTexts RestoredTexts(const LeftJournal& left, const LabelTexts& journalTexts)
{
    if (left.TypedTexts && TextPartBytes(*left.TypedTexts) == TextPartBytes(journalTexts))
        return *left.TypedTexts;
    return journalTexts;
}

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
        // A link is no journal: restoring it would write over what it stands for.
        if (info.isSymLink() || !info.isFile())
            continue;
        ReadNote(left.Lock.Note(NoteLimit(path)), left);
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

Result RecoveryJournal::Write(const LabelTexts& texts, const LabelStyle& style, const QString& documentPath)
{
    return Write(texts, style, QByteArray(), documentPath);
}

Result RecoveryJournal::Write(const LabelTexts& texts, const LabelStyle& style, const QByteArray& picture,
                              const QString& documentPath)
{
    if (!lock_.Held()) {
        MakeOwnFolder(folder_);   // what went wrong shows in the lock below
        if (!lock_.Create(folder_, Prefix, LockEnding)) {
            const Result folder = FolderTakesWrites(folder_, false);
            return Result::Failed(folder.Reason());
        }
        note_.clear();
    }
    QString unstorable;
    const QByteArray bytes = LabelFileBytes(texts, style, picture, &unstorable);
    // The label's own file, so a restored label is saved where it was, and the typed texts
    // when the label file cannot hold them. Written before the journal: a note that is newer
    // than its journal does not match it and is not used.
    const QByteArray note = NoteBytes(documentPath, unstorable.isEmpty() ? std::nullopt : std::optional(texts));
    if (note != note_)
        note_ = lock_.SetNote(note) ? note : QByteArray();
    if (Result replaced = ReplaceWholeFile(Path(), bytes); !replaced)
        return replaced;
    // What someone typed and has not saved is theirs alone; the later writes keep the
    // permissions of the journal they replace.
    if (!written_)
        QFile::setPermissions(Path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    written_ = true;
    return Result::Done();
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
    note_.clear();
}

void RecoveryJournal::Adopt(LeftJournal&& left)
{
    End();
    note_ = left.Lock.Note(NoteLimit(left.Path));
    lock_ = std::move(left.Lock);
    written_ = true;
}
