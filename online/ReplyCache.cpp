#include "online/ReplyCache.h"

#include "platform/BoundedRead.h"
#include "platform/FilePlaces.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// The largest reply the client takes (see OnlineClient) fits; anything larger was not ours.
constexpr qint64 MaxCachedBytes = 64 * 1024 * 1024;

// The address the reply answered heads the file, so that two addresses of one hash can
// never hand each other their replies.
QByteArray HeaderOf(const QString& url)
{
    return url.toUtf8() + '\n';
}

}  // namespace

ReplyCache::ReplyCache(QString folder) : folder_(std::move(folder)) {}

QString ReplyCache::FileOf(const QString& url) const
{
    const QByteArray hash = QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256).toHex();
    return folder_ + QLatin1Char('/') + QString::fromLatin1(hash.left(40)) + QStringLiteral(".reply");
}

std::optional<QByteArray> ReplyCache::Find(const QString& url, const QDateTime& now) const
{
    const QString path = FileOf(url);
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    const qint64 age = info.lastModified().secsTo(now);
    if (age < -60 || age > MaxAgeSeconds)
        return std::nullopt;
    const FileRead file = ReadBoundedFile(path, MaxCachedBytes + 4096);
    const QByteArray header = HeaderOf(url);
    if (!file.Ok() || !file.Bytes.startsWith(header))
        return std::nullopt;
    return file.Bytes.mid(header.size());
}

void ReplyCache::Store(const QString& url, const QByteArray& body) const
{
    if (body.size() > MaxCachedBytes || !MakeOwnFolder(folder_))
        return;
    QSaveFile file(FileOf(url));
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(HeaderOf(url));
    file.write(body);
    file.commit();
}

QString DefaultReplyCacheFolder()
{
    return UserCacheFolder() + QStringLiteral("/online");
}
