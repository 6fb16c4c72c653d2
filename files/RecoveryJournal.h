#pragma once
// The journal of unsaved work: while the open label is not saved, a copy of it as an ordinary
// label file ("Recovery-….KVT") in the user's state folder, beside a lock file of the same
// name ("Recovery-….lock") that the running instance holds. Each running instance has a
// journal of its own; a journal whose lock can be taken was left by an instance that no
// longer runs (killed, crashed, or ended with the session), and can be restored.
#include "core/LabelModel.h"
#include "core/Result.h"
#include "platform/InstanceLock.h"

#include <QString>
#include <optional>
#include <vector>

// A journal left by an instance that no longer runs, its lock now held by the finder, so no
// other instance offers it at the same time.
struct LeftJournal {
    QString Path;
    InstanceLock Lock;
    // The file the label was opened from or last saved to; empty for a new label.
    QString DocumentPath;
    // The texts as they were typed, kept beside the lock when code page 932 could not hold
    // all of their characters (the journal has "?" for those).
    std::optional<LabelTexts> TypedTexts;
};

// The texts a restore puts back: the typed ones when they are what the journal holds, with
// the characters a label file cannot hold put back; otherwise the journal's own.
LabelTexts RestoredTexts(const LeftJournal& left, const LabelTexts& journalTexts);

// The journals left in folder, newest first. Lock files left without a journal (an instance
// killed while its label was saved) are removed on the way. A missing folder is no journal.
std::vector<LeftJournal> FindLeftJournals(const QString& folder);
// Removes a left journal and then its lock file.
void RemoveLeftJournal(LeftJournal& left);

class RecoveryJournal {
public:
    explicit RecoveryJournal(const QString& folder);
    ~RecoveryJournal();   // lets go of the lock; the files stay, as a killed process leaves them

    const QString& Folder() const { return folder_; }
    // The journal of this instance; empty before the first write.
    QString Path() const;
    bool Written() const { return written_; }

    // Puts the label in place as the journal, through the same safe replace as a save: the
    // folder and the lock are made first. Characters code page 932 cannot store are written as
    // "?" without asking. Fails, with the reason, when it could not be written.
    Result Write(const LabelTexts& texts, const LabelStyle& style, const QString& documentPath);
    // The same with the label's own picture, kept in the journal byte for byte.
    Result Write(const LabelTexts& texts, const LabelStyle& style, const QByteArray& picture, const QString& documentPath);
    // The journal goes; the lock stays for the next one.
    void Remove();
    // The journal and its lock go: nothing of this instance is left.
    void End();
    // Takes over a left journal: it is this instance's journal from now on.
    void Adopt(LeftJournal&& left);

private:
    QString folder_;
    InstanceLock lock_;
    QByteArray note_;   // what the lock file holds now
    bool written_ = false;
};
