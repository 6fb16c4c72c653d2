#include "platform/SystemReason.h"

#include <cerrno>
#include <cstring>

QString SystemReason(int error)
{
    switch (error) {
    case ENOSPC: return QStringLiteral("ディスクに空きがありません");
    case EDQUOT: return QStringLiteral("ディスクの使用量の上限を超えました");
    case EFBIG: return QStringLiteral("ファイルが大きすぎます");
    case EACCES: return QStringLiteral("アクセスが許可されていません");
    case EPERM: return QStringLiteral("操作が許可されていません");
    case EROFS: return QStringLiteral("読み取り専用のファイルシステムです");
    case ENOENT: return QStringLiteral("ファイルまたはフォルダがありません");
    case ENOTDIR: return QStringLiteral("パスの途中にフォルダでないものがあります");
    case EISDIR: return QStringLiteral("フォルダです");
    case ENAMETOOLONG: return QStringLiteral("パスまたはファイル名が長すぎます");
    case ELOOP: return QStringLiteral("シンボリックリンクが多すぎるか，循環しています");
    case EIO: return QStringLiteral("入出力エラーです");
    case EBUSY: return QStringLiteral("使用中です");
    case ETXTBSY: return QStringLiteral("実行中のプログラムのファイルです");
    case EEXIST: return QStringLiteral("同じ名前のものがあります");
    case EXDEV: return QStringLiteral("別のファイルシステムには移せません");
    case EMFILE:
    case ENFILE: return QStringLiteral("開いているファイルが多すぎます");
    case ENOMEM: return QStringLiteral("メモリが足りません");
    case EINTR: return QStringLiteral("割り込まれました");
    case EAGAIN: return QStringLiteral("今は使えません");
    case ENXIO:
    case ENODEV: return QStringLiteral("装置がありません");
    case EINVAL: return QStringLiteral("この操作はできません");
    case EOPNOTSUPP: return QStringLiteral("このファイルシステムではできない操作です");
    case ESTALE: return QStringLiteral("ネットワーク上のファイルが古くなりました");
    default: break;
    }
    return QStringLiteral("システムのエラー %1：%2").arg(error).arg(QString::fromLocal8Bit(std::strerror(error)));
}

QString WithSystemReason(const QString& text, int error)
{
    return text + QStringLiteral("（") + SystemReason(error) + QStringLiteral("）");
}
