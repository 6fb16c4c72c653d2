/*
 * Thin wrappers that fix the size limit and the locked-folder choice for whole-file reads and
 * replacements, and word a read failure for the user.
 */
#include "files/FileBytes.h"

#include "platform/FileNames.h"
#include "platform/SafeReplace.h"

#include <QCoreApplication>

ReadOutcome ReadWholeFile(const QString& path, QByteArray* bytes, QString* reason, qint64 limit)
{
    // Only a negative limit means the whole file; 0 is a real limit.
    FileRead read = limit < 0 ? ReadBoundedFile(path, MaxLabelFileBytes)
                              : ReadBoundedFile(path, limit, BeyondLimit::KeepStart);
    *bytes = std::move(read.Bytes);
    // A missing file leaves *reason as the caller had it.
    if (read.Outcome == ReadOutcome::Failed)
        *reason = read.Reason;
    return read.Outcome;
}

Result ReplaceWholeFile(const QString& path, const QByteArray& bytes, OutputBatch* batch)
{
    return ReplaceFileContents(path, bytes, WhenFolderLocked::Fail, batch);
}

QString ReadFailureText(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("FileBytes", "ファイルを読み込めませんでした．\r\n%1\r\n%2").arg(ShownPath(path), reason);
}
