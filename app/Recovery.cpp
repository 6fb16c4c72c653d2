#include "app/Recovery.h"

#include "core/Document.h"
#include "core/LabelDocument.h"
#include "files/LabelRead.h"
#include "files/RecoveryJournal.h"
#include "platform/FilePlaces.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <memory>

namespace {

// The journal keeper: it listens to the open label. An edit (a text, the style, the picture)
// restarts a timer that writes the journal; the label becoming saved (a save, an open, a new
// label) removes it. Nothing that changes the label needs to know about the journal.
class JournalKeeper : public QObject {
public:
    JournalKeeper()
    {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { WriteNow(); });
    }

    void Start()
    {
        if (!journal_ || journal_->Folder() != UserStateFolder())
            journal_ = std::make_unique<RecoveryJournal>(UserStateFolder());
        if (!hooked_) {
            LabelDocument& label = CurrentLabel();
            QObject::connect(&label, &LabelDocument::ModifiedChanged, this, [this](bool modified) { Follow(modified); });
            for (auto changed : {&LabelDocument::StyleChanged, &LabelDocument::PictureChanged})
                QObject::connect(&label, changed, this, [this] { EditedIfUnsaved(); });
            QObject::connect(&label, &LabelDocument::TextChanged, this, [this] { EditedIfUnsaved(); });
            hooked_ = true;
        }
        following_ = true;
        // A label named on the command line, or one restored, is unsaved from the start.
        if (CurrentLabel().IsModified())
            Edited();
    }

    void Edited()
    {
        if (!following_)
            return;
        if (!pending_) {
            pending_ = true;
            since_.start();
        }
        const qint64 left = qMax<qint64>(0, longest_ - since_.elapsed());
        timer_.start(static_cast<int>(qMin<qint64>(afterEdit_, left)));
    }

    void End()
    {
        Stop();
        if (journal_)
            journal_->End();
    }

    void Stop()
    {
        following_ = false;
        pending_ = false;
        timer_.stop();
    }

    void Abandon()
    {
        Stop();
        journal_.reset();   // the lock goes, the files stay
    }

    RecoveryJournal& Journal()
    {
        if (!journal_)
            journal_ = std::make_unique<RecoveryJournal>(UserStateFolder());
        return *journal_;
    }
    bool HasJournal() const { return journal_ != nullptr; }

    void SetDelays(int afterEdit, int longest)
    {
        afterEdit_ = afterEdit;
        longest_ = longest;
    }

private:
    void Follow(bool modified)
    {
        if (!following_)
            return;
        if (!modified) {
            pending_ = false;
            timer_.stop();
            journal_->Remove();
        } else {
            Edited();
        }
    }

    void EditedIfUnsaved()
    {
        if (CurrentLabel().IsModified())
            Edited();
    }

    void WriteNow()
    {
        pending_ = false;
        if (!following_)
            return;
        const LabelDocument& label = CurrentLabel();
        if (!label.IsModified()) {
            journal_->Remove();
            return;
        }
        // A journal that cannot be written is no reason to stop the person typing: no message
        // comes up under their fingers, and the next edit tries again.
        static_cast<void>(journal_->Write(label.Texts(), label.Style(), label.Picture(), label.Path()));
    }

    std::unique_ptr<RecoveryJournal> journal_;
    QTimer timer_;
    QElapsedTimer since_;
    int afterEdit_ = 2000;
    int longest_ = 10000;
    bool pending_ = false;
    bool following_ = false;
    bool hooked_ = false;
};

JournalKeeper& Keeper()
{
    static JournalKeeper* keeper = new JournalKeeper;   // lives to the end of the process
    return *keeper;
}

// The question names the label by its title, so that of several left labels each can be
// told apart; a long title is cut, and a label without one is asked about as a label.
QString RestoreQuestion(const QString& title)
{
    constexpr qsizetype Shown = 40;
    QString shown = title.simplified();
    if (shown.isEmpty())
        return QCoreApplication::translate("Recovery", "保存されていないラベルが残っています．復元しますか？");
    if (shown.size() > Shown)
        shown = shown.left(Shown - 1) + QChar(0x2026);
    return QCoreApplication::translate("Recovery", "保存されていないラベル「%1」が残っています．復元しますか？").arg(shown);
}

}  // namespace

bool OfferRecovery()
{
    std::vector<LeftJournal> left = FindLeftJournals(UserStateFolder());
    for (LeftJournal& journal : left) {
        const LabelFileRead read = ReadLabelFile(journal.Path);
        if (!read.Ok())
            continue;   // not a label any more: left as it is, for whoever wants to look
        switch (Platform().MessageBox(RestoreQuestion(read.Texts[Field_Title]), MsgButtons::YesNo, 1, MsgIcon::None)) {
        case MsgAnswer::Yes: {
            LabelDocument& label = CurrentLabel();
            label.ReplaceTexts(RestoredTexts(journal, read.Texts));
            LabelStyle style = label.Style();
            ApplyReadStyle(read, style);
            label.SetStyle(style);
            label.SetPicture(read.Picture);
            label.SetPath(journal.DocumentPath);
            // Unsaved, even when its texts are those of a new label: it was never saved.
            label.SetModified(true);
            label.UpdateCaption();
            Keeper().Journal().Adopt(std::move(journal));
            return true;
        }
        case MsgAnswer::No:
            RemoveLeftJournal(journal);
            break;
        default:
            // Closed without an answer: the journal stays for the next start.
            return false;
        }
    }
    return false;
}

void StartRecoveryJournal() { Keeper().Start(); }
void EndRecoveryJournal() { Keeper().End(); }

void LeaveRecoveryJournal()
{
    if (!CurrentLabel().IsModified())
        Keeper().End();
    else
        Keeper().Stop();
}

void StopRecoveryJournal() { Keeper().Abandon(); }

QString RecoveryJournalPath()
{
    return Keeper().HasJournal() && Keeper().Journal().Written() ? Keeper().Journal().Path() : QString();
}

void SetRecoveryDelays(int afterEdit, int longest) { Keeper().SetDelays(afterEdit, longest); }
