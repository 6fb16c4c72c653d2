#pragma once
// The replies of the music services kept in the user's cache folder for a week: a second
// look-up of the same album asks no server, and works without a network.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

class ReplyCache {
public:
    // folder: where the replies go ("$XDG_CACHE_HOME/kovrina/online"); made on the first store.
    explicit ReplyCache(QString folder);

    static constexpr qint64 MaxAgeSeconds = 7 * 24 * 60 * 60;

    // The reply kept for the address, when it is younger than a week at `now`.
    std::optional<QByteArray> Find(const QString& url, const QDateTime& now = QDateTime::currentDateTimeUtc()) const;
    // Keeps the reply; a cache that cannot be written is no failure of the look-up.
    void Store(const QString& url, const QByteArray& body) const;

    // The file that holds the reply for the address.
    QString FileOf(const QString& url) const;
    const QString& Folder() const { return folder_; }

private:
    QString folder_;
};

// The program's own cache of replies, under UserCacheFolder().
QString DefaultReplyCacheFolder();
