/*
 * Prepares a work file in the target's own folder, then renames it over the target. Prepare must
 * succeed before WorkPath is of use, and Commit comes once the content is written. Until Commit
 * succeeds, the work file still belongs to this object.
 */
#include "cli/PendingOutput.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

PendingOutput::PendingOutput(const QString& target) : target_(target) {}

PendingOutput::~PendingOutput()
{
    // The name is empty unless Prepare succeeded; after a failed Commit the work file is still
    // removed here.
    if (!committed_ && !work_.isEmpty())
        QFile::remove(work_);
}

bool PendingOutput::Prepare(QString* reason)
{
    const QFileInfo info(target_);
    if (!info.dir().exists()) {
        *reason = QStringLiteral("出力先のフォルダがありません．");
        return false;
    }
    if (info.isDir()) {
        *reason = QStringLiteral("同じ名前のフォルダがあるので書き込めません．");
        return false;
    }
    // Only the last dot counts: "a.b.png" gives ".png", and a name without a dot gives no ending.
    const QString ending = info.fileName().contains(QLatin1Char('.'))
                               ? info.fileName().mid(info.fileName().lastIndexOf(QLatin1Char('.')))
                               : QString();
    QTemporaryFile file(info.dir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".XXXXXX") + ending));
    // The file must outlive this local object, whose destructor would otherwise delete it.
    file.setAutoRemove(false);
    if (!file.open()) {
        *reason = QStringLiteral("出力先のフォルダに書き込めません．");
        return false;
    }
    work_ = file.fileName();
    return true;
}

bool PendingOutput::Commit(QString* reason)
{
#ifdef Q_OS_UNIX
    // A temporary file is private to its owner; the output gets what a new file would get.
    struct stat old {};
    mode_t mode = 0;
    if (::stat(QFile::encodeName(target_).constData(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        // The mask can only be read by setting it, so it is put back at once; a mask of 022 gives
        // 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::chmod(QFile::encodeName(work_).constData(), mode);
    // rename() puts the new file in place in one step, replacing the old one.
    const bool moved = std::rename(QFile::encodeName(work_).constData(), QFile::encodeName(target_).constData()) == 0;
#else
    // QFile::rename does not replace an existing file, so the old one goes first.
    QFile::remove(target_);
    const bool moved = QFile::rename(work_, target_);
#endif
    if (!moved) {
        *reason = QStringLiteral("書き込んだファイルを置けません．");
        return false;
    }
    committed_ = true;
    return true;
}
