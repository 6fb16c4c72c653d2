#pragma once
// The one way every output of the program is written: label files, the settings file, the
// exported PDF, SVG and PNG files, prints to a PDF file, and later outputs of the same kind.
//
// The bytes go to a nameless temporary file in the target's folder (a named hidden one where
// the file system cannot make nameless files); every write is checked, the data are synced,
// and only then does the file take the target's place, in one rename. A full disk, a killed
// process or a failed write leave the old file byte for byte and nothing else behind.
// A symbolic link is written through: its target is replaced and the link stays. A device,
// FIFO or socket is never replaced by a plain file, nor a file that may not be written (made
// read-only): the write is refused.
#include "core/Result.h"

#include <QByteArray>
#include <QIODevice>
#include <QSet>
#include <QString>

// Outputs written one after another and reported together, as a batch conversion reports its
// files by its exit status. Each file's data are synced before it takes its name, as for a
// single output; the folders that took the names are synced once, by SyncFolders, which the
// caller runs before it reports that its outputs were written. The folder of the outputs is
// looked up for the first of them; should a later one fail, the checks run once more, so the
// reason is the one a single output gets.
class OutputBatch {
public:
    OutputBatch() = default;
    ~OutputBatch();   // syncs what SyncFolders has not
    OutputBatch(const OutputBatch&) = delete;
    OutputBatch& operator=(const OutputBatch&) = delete;

    void SyncFolders();

private:
    friend class ReplacingFile;
    QSet<QByteArray> unsynced_;
    QByteArray checkedFolder_;
};

class ReplacingFile : public QIODevice {
public:
    // With a batch, the folder's sync is left to it.
    explicit ReplacingFile(const QString& target, OutputBatch* batch = nullptr);
    ~ReplacingFile() override;   // an output that was not committed is discarded
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Checks the target and makes the temporary file; the device is then open for writing.
    // Fails, with the reason in the user's language, when the output cannot be written there.
    Result Begin();
    // Puts the written file in place: with the permissions of the file it replaces (a new
    // file gets what the umask gives), after checking that every write went through.
    Result Commit();
    // Drops what was written; the old file stays.
    void Discard();
    // Fails, with the reason, once a write has failed: the output can no longer be committed.
    Result WritesSoFar() const;

    // The file that will be replaced: the target with its links followed.
    const QString& ResolvedTarget() const { return resolved_; }
    // After a failed Begin: the target is a writable regular file, but its folder refused
    // the temporary file (no permission to add a name to it).
    bool FolderTakesNoFile() const { return folderLocked_; }

    bool isSequential() const override { return false; }
    bool seek(qint64 position) override;
    qint64 size() const override;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override;

private:
    bool Start(QString* reason, bool* trusted);
    bool Finish(QString* reason);
    bool PutInPlace(QString* reason);

    QString target_;
    OutputBatch* batch_ = nullptr;
    QString resolved_;
    QByteArray folder_;
    QByteArray name_;
    QByteArray namedTemporary_;   // only where no nameless file could be made
    int fd_ = -1;
    int writeError_ = 0;
    bool targetExists_ = false;
    bool folderLocked_ = false;
    bool committed_ = false;
    unsigned targetMode_ = 0;
    unsigned targetOwner_ = 0;
    unsigned targetGroup_ = 0;
};

enum class WhenFolderLocked {
    Fail,            // the output is refused: the safe way, for every file the user chose
    UpdateInPlace,   // an existing, writable file is rewritten whole in place and synced
};

// Writes bytes as the whole file at path through a ReplacingFile (of the batch, if one is
// given). With UpdateInPlace, a file whose folder takes no new file (a read-only program
// folder with a writable settings file) is updated in place instead: space is reserved
// first, so a full disk changes nothing.
Result ReplaceFileContents(const QString& path, const QByteArray& bytes, WhenFolderLocked locked = WhenFolderLocked::Fail,
                           OutputBatch* batch = nullptr);

// Appends bytes to the file at path, creating it when missing: for a log, which grows and is
// never replaced. Only a regular file is written: a FIFO would wait for a reader, a device
// would take the bytes. Fails, with the reason, when nothing or not everything was written.
Result AppendToFile(const QString& path, const QByteArray& bytes);

// True when path is a regular file this process may write: such a file can be updated in
// place (WhenFolderLocked::UpdateInPlace) even where its folder takes no new file.
bool IsWritableRegularFile(const QString& path);
