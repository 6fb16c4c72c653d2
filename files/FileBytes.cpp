#include "files/FileBytes.h"

#include "platform/Platform.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace {

QString WithSystemText(const QString& japanese, const QString& systemText)
{
    if (systemText.isEmpty())
        return japanese;
    return japanese + QStringLiteral("（") + systemText + QStringLiteral("）");
}

}  // namespace

ReadOutcome ReadWholeFile(const QString& path, QByteArray* bytes, QString* reason, qint64 limit)
{
    bytes->clear();
    const QFileInfo info(path);
    if (path.isEmpty() || (!info.exists() && !info.isSymLink()))
        return ReadOutcome::Missing;
    if (info.isDir()) {
        *reason = QStringLiteral("ファイルではなくフォルダです．");
        return ReadOutcome::Failed;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = WithSystemText(QStringLiteral("ファイルを開けませんでした．"), file.errorString());
        return ReadOutcome::Failed;
    }
    // A label file is addressed by signed 32-bit positions; anything larger is not one.
    if (file.size() >= 0x7FFFFFFF && limit < 0) {
        *reason = QStringLiteral("ファイルが大きすぎます．");
        return ReadOutcome::Failed;
    }
    *bytes = limit < 0 ? file.readAll() : file.read(limit);
    if (file.error() != QFileDevice::NoError) {
        *reason = WithSystemText(QStringLiteral("読み込み中にエラーが起きました．"), file.errorString());
        bytes->clear();
        return ReadOutcome::Failed;
    }
    return ReadOutcome::Read;
}

bool ReplaceWholeFile(const QString& path, const QByteArray& bytes, QString* reason)
{
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir()) {
        *reason = QStringLiteral("保存先のフォルダがありません．");
        return false;
    }
    if (info.isDir()) {
        *reason = QStringLiteral("同じ名前のフォルダがあります．");
        return false;
    }
    QSaveFile file(path);
    // Never write into the old file directly: if the temporary file cannot be made, fail.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        *reason = WithSystemText(QStringLiteral("ファイルを作れませんでした．"), file.errorString());
        return false;
    }
    // The bytes may sit in the file's buffer until commit, and commit does not look at a
    // failure of that last flush (a full disk): it would put a cut file in place. Flush first.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // The file's own error text of a failed flush is "Unknown error"; the system's
        // reason ("No space left on device") is what the user can act on.
        const int systemError = errno;
        *reason = WithSystemText(QStringLiteral("書き込みに失敗しました．"),
                                 systemError != 0 ? qt_error_string(systemError) : file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *reason = WithSystemText(QStringLiteral("ファイルを置き換えられませんでした．"), file.errorString());
        return false;
    }
    return true;
}

QString ReadFailureText(const QString& path, const QString& reason)
{
    return QStringLiteral("ファイルを読み込めませんでした．\r\n") + path + QStringLiteral("\r\n") + reason;
}

void ReportReadFailure(const QString& path, const QString& reason)
{
    Platform().MessageBox(ReadFailureText(path, reason), MsgButtons::Ok, 1, MsgIcon::Exclamation);
}
