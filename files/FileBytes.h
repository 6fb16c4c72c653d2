#pragma once
// Whole files in and out, with the reason of a failure in words the user reads.
#include "core/Result.h"
#include "core/Spaces.h"
#include "platform/BoundedRead.h"

#include <QByteArray>
#include <QString>

class OutputBatch;

// No real label file comes near this; a larger one is refused ("ファイルが大きすぎます．")
// rather than held in memory.
constexpr qint64 MaxLabelFileBytes = 64 * 1024 * 1024;

// Reads a whole label file through ReadBoundedFile, refusing one beyond MaxLabelFileBytes;
// with a limit, only the file's first limit bytes. Missing: there is nothing of that name.
// Failed: there is, but it cannot be read (a folder, a FIFO or device, no permission, too
// large, a read error); *reason says why, in the user's language.
ReadOutcome ReadWholeFile(const QString& path, QByteArray* bytes, QString* reason, qint64 limit = -1);

// Puts bytes in place as the whole file at path, through ReplacingFile: a temporary file in
// the same folder replaces the old file only when every byte was written. On failure the
// old file is as it was, and the result says why. With a batch, its folder is synced by the batch.
Result ReplaceWholeFile(const QString& path, const QByteArray& bytes, OutputBatch* batch = nullptr);

// "ファイルを読み込めませんでした．" + path + reason, on three lines.
QString ReadFailureText(const QString& path, const QString& reason);
