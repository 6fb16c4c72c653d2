#pragma once
// A file read in order to be written back. What it held when it was read is kept (a hash of
// its bytes, or that there was no file), and the write goes ahead only while the file still
// holds that: a save by another program in between (a second Kovrina, kovrina-cli) is found
// and never written over unseen. The write itself is the usual safe replace.
#include "platform/BoundedRead.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

enum class GuardedWrite {
    Written,
    ChangedSinceRead,   // another program wrote the file after it was read: nothing written
    Failed,             // the file could not be written: the reason says why
};

class GuardedFile {
public:
    explicit GuardedFile(QString path);

    const QString& Path() const { return path_; }

    // Reads the whole file (as ReadWholeFile) and keeps what it held. A missing file is kept
    // too: a write then expects to find none.
    ReadOutcome Read(QByteArray* bytes, QString* reason);
    // Keeps what the file holds now, without handing it out.
    void Remember();

    // Whether the file holds now something other than when it was read: other bytes, a file
    // where there was none, none where there was one.
    bool ChangedSinceRead() const;

    // Puts bytes in place of the file while it holds what was read, and then keeps bytes as
    // what it holds. The look and the replace happen under a lock beside the file that every
    // GuardedFile of the same path takes, so two programs saving at once cannot both pass the
    // look before either replaces.
    GuardedWrite Write(const QByteArray& bytes, QString* reason);

private:
    // The bytes decide, where they can be read: a modification time can stay the same across
    // two saves within its clock's step, and a file written again with the same bytes loses
    // nothing when it is replaced. A file that cannot be read is known by its size and time.
    struct State {
        bool Exists = false;
        bool Readable = false;
        qint64 Size = 0;
        QDateTime Modified;
        QByteArray Hash;
    };
    static State StateOf(const QString& path, const QByteArray* bytes);
    static bool Same(const State& a, const State& b);

    QString path_;
    State read_;
};
