/*
 * Turns an errno value into a translated phrase and can set that phrase in brackets behind a
 * message. The value comes in as an argument and errno itself is not read, so a caller has to save
 * it before another call changes it. Each phrase is looked up when asked for and follows the
 * translator installed then.
 */
#include "platform/SystemReason.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

QString SystemReason(int error)
{
    switch (error) {
    // The literals are the catalogue's keys: one reworded here alone is no longer found there and
    // shows in Japanese.
    case ENOSPC: return QCoreApplication::translate("SystemReason", "ディスクに空きがありません");
    case EDQUOT: return QCoreApplication::translate("SystemReason", "ディスクの使用量の上限を超えました");
    case EFBIG: return QCoreApplication::translate("SystemReason", "ファイルが大きすぎます");
    case EACCES: return QCoreApplication::translate("SystemReason", "アクセスが許可されていません");
    case EPERM: return QCoreApplication::translate("SystemReason", "操作が許可されていません");
    case EROFS: return QCoreApplication::translate("SystemReason", "読み取り専用のファイルシステムです");
    case ENOENT: return QCoreApplication::translate("SystemReason", "ファイルまたはフォルダがありません");
    case ENOTDIR: return QCoreApplication::translate("SystemReason", "パスの途中にフォルダでないものがあります");
    case EISDIR: return QCoreApplication::translate("SystemReason", "フォルダです");
    case ENAMETOOLONG: return QCoreApplication::translate("SystemReason", "パスまたはファイル名が長すぎます");
    case ELOOP: return QCoreApplication::translate("SystemReason", "シンボリックリンクが多すぎるか，循環しています");
    case EIO: return QCoreApplication::translate("SystemReason", "入出力エラーです");
    case EBUSY: return QCoreApplication::translate("SystemReason", "使用中です");
    case ETXTBSY: return QCoreApplication::translate("SystemReason", "実行中のプログラムのファイルです");
    case EEXIST: return QCoreApplication::translate("SystemReason", "同じ名前のものがあります");
    case EXDEV: return QCoreApplication::translate("SystemReason", "別のファイルシステムには移せません");
    case EMFILE:
    case ENFILE: return QCoreApplication::translate("SystemReason", "開いているファイルが多すぎます");
    case ENOMEM: return QCoreApplication::translate("SystemReason", "メモリが足りません");
    case EINTR: return QCoreApplication::translate("SystemReason", "割り込まれました");
    // On Linux EWOULDBLOCK has this same value, so a case of its own would not compile.
    case EAGAIN: return QCoreApplication::translate("SystemReason", "今は使えません");
    case ENXIO:
    case ENODEV: return QCoreApplication::translate("SystemReason", "装置がありません");
    case EINVAL: return QCoreApplication::translate("SystemReason", "この操作はできません");
    case EOPNOTSUPP: return QCoreApplication::translate("SystemReason", "このファイルシステムではできない操作です");
    case ESTALE: return QCoreApplication::translate("SystemReason", "ネットワーク上のファイルが古くなりました");
    default: break;
    }
    // The number goes in first and holds no percent sign, so the second arg can only meet %2.
    return QCoreApplication::translate("SystemReason", "システムのエラー %1：%2")
        .arg(error)
        .arg(QString::fromLocal8Bit(std::strerror(error)));
}

QString WithSystemReason(const QString& text, int error)
{
    // Both texts go in with one call: a "%1" inside text, as a file name may hold, stays as it is.
    return QCoreApplication::translate("SystemReason", "%1（%2）").arg(text, SystemReason(error));
}
