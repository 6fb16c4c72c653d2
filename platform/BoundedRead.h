#pragma once
// The one way to read a file that comes from outside the program: a label file, the style
// library, the settings file, and every later file of that kind (sheet files, CUE sheets,
// track lists). It opens without blocking, reads only a regular file, and never reads more
// than its limit, whatever size the system reports: /dev/zero reports 0 and never ends, a
// FIFO without a writer would wait forever, a file may grow while it is read.
#include <QByteArray>
#include <QString>

enum class ReadOutcome { Read, Missing, Failed };

struct FileRead {
    ReadOutcome Outcome = ReadOutcome::Missing;
    QByteArray Bytes;
    // Why it was not read, in the user's language, for Missing ("ファイルが見つかりません．")
    // and Failed ("通常のファイルではありません．", "ファイルが大きすぎます．",
    // "ファイルを開けませんでした．（…）").
    QString Reason;
    // True once the name passed the checks CheckReadableFile makes: a failure then came from
    // opening or reading the file, not from what the name is.
    bool AfterLookUp = false;
    bool Ok() const { return Outcome == ReadOutcome::Read; }
};

enum class BeyondLimit {
    Refuse,      // a file larger than the limit is not read: Failed, "ファイルが大きすぎます．"
    KeepStart,   // only the first limit bytes are read; the rest is no concern of the reader
};

// Reads the whole file at path, or its start. Missing: nothing of that name (or a path
// through something that is not a folder). Failed: there is something, but it is a folder,
// a FIFO, a device or a socket, cannot be opened (no permission, a folder that cannot be
// searched, a name too long) or read, or is larger than the limit.
FileRead ReadBoundedFile(const QString& path, qint64 limit, BeyondLimit beyond = BeyondLimit::Refuse);

// The same checks, without reading: Read when ReadBoundedFile would start reading.
FileRead CheckReadableFile(const QString& path, qint64 limit);

// The same checks, and the file opened and closed again: Read when it can be read, or why
// not (a file its user may not read: "ファイルを開けませんでした．（アクセスが許可されていません）").
// No size limit: for a file that another library reads.
FileRead CheckOpenableFile(const QString& path);

// Whether the folder's names can be listed and its files reached by this process (as its
// effective user, where QFileInfo asks for the real one): empty, or why not
// ("フォルダを読めません．（アクセスが許可されていません）").
QString FolderListingFailure(const QString& path);
