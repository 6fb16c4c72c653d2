/*
 * Builds the request paths for the online services and runs the look-ups over a shared
 * OnlineClient. A look-up hands a path and a callback to Fetch; the callback turns a failed fetch
 * into its error text, or passes the body to a reply reader, and then calls done. FindDisc and
 * LoadFront are chains: the second request is sent from inside the first one's callback, with what
 * the first reply gave. Callbacks hold copies of the arguments they need, because the caller's
 * references may be gone when a reply comes.
 */
#include "online/AlbumLookup.h"

#include "core/Version.h"
#include "online/MusicBrainzReply.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>

namespace {

// A search asks for no more candidates than a person reads.
constexpr int SearchLimit = 25;

// Also escapes characters such as "/", "&" and "+", so a value cannot end its part of the path or
// query early. The encoded bytes are plain ASCII, which is why Latin-1 loses nothing.
QString Encoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// A phrase of the search syntax: only the quote and the backslash need escaping inside one.
QString Phrase(const QString& field, const QString& text)
{
    QString escaped = text.simplified();
    // The backslash goes first: done after the quotes, it would double the backslashes just put
    // before them. The text a"b becomes a\"b.
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return field + QStringLiteral(":\"") + escaped + QLatin1Char('"');
}

// T appears only in the return type, so a call has to name it.
template <typename T>
Parsed<T> Failed(const FetchResult& result)
{
    return {std::nullopt, FetchErrorText(result)};
}

}  // namespace

QString SearchPath(const QString& artist, const QString& album)
{
    QStringList terms;
    // A blank field adds no term; an empty phrase would otherwise be searched for.
    if (!album.trimmed().isEmpty())
        terms << Phrase(QStringLiteral("release"), album);
    if (!artist.trimmed().isEmpty())
        terms << Phrase(QStringLiteral("artist"), artist);
    return QStringLiteral("/ws/2/release?query=%1&limit=%2&fmt=json").arg(Encoded(terms.join(QStringLiteral(" AND ")))).arg(SearchLimit);
}

QString ReleasePath(const QString& releaseId)
{
    // Without inc the reply would leave out the artist credits and the track list.
    return QStringLiteral("/ws/2/release/%1?inc=artist-credits+recordings&fmt=json").arg(Encoded(releaseId));
}

QString DiscIdPath(const QString& discId)
{
    return QStringLiteral("/ws/2/discid/%1?fmt=json").arg(Encoded(discId));
}

namespace {

// The space is replaced after encoding, when a "+" of the text itself is already "%2B" and cannot
// pass for a separator. "cddb read rock 940a060c" becomes "cddb+read+rock+940a060c".
QString CddbPath(const QString& command)
{
    // The hello has four words: user, host, program and version. A product name with a space in it
    // would make five.
    const QString hello = QStringLiteral("kovrina localhost %1 %2.%3.%4")
                              .arg(Version::ProductName)
                              .arg(Version::Major)
                              .arg(Version::Minor)
                              .arg(Version::Revision);
    // The protocol separates its words with "+"; level 6 answers in UTF-8.
    auto words = [](const QString& text) { return Encoded(text).replace(QStringLiteral("%20"), QStringLiteral("+")); };
    return QStringLiteral("/~cddb/cddb.cgi?cmd=%1&hello=%2&proto=6").arg(words(command), words(hello));
}

}  // namespace

// Offsets 150 and 15150 with the lead-out at 30150 give "cddb query", the ID, then "2 150 15150
// 402": the count, the starts in frames and the lead-out in whole seconds.
QString CddbQueryPath(const DiscToc& toc, const QString& freedbId)
{
    return CddbPath(QStringLiteral("cddb query ") + CddbQueryArguments(toc, freedbId));
}

QString CddbReadPath(const CddbMatch& match)
{
    return CddbPath(QStringLiteral("cddb read %1 %2").arg(match.Category, match.DiscId));
}

QString CoverIndexPath(const QString& releaseId)
{
    return QStringLiteral("/release/%1/").arg(Encoded(releaseId));
}

QString CoverImagePath(const QString& releaseId, const QString& imageId)
{
    // The 500-pixel picture: sharp enough for a 40 mm label at 300 dpi, a tenth of the original.
    return QStringLiteral("/release/%1/%2-500.jpg").arg(Encoded(releaseId), Encoded(imageId));
}

QString ReleaseIdIn(const QString& text)
{
    // The ID must open the text or follow "release/", and must end the text or be followed by "/",
    // "?" or "#". An address of another kind, such as "release-group/", therefore gives nothing,
    // and neither does an ID with more characters stuck to it.
    static const QRegularExpression id(
        QStringLiteral("(?:^|release/)([0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12})(?:$|[/?#])"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = id.match(text.trimmed());
    return m.hasMatch() ? m.captured(1).toLower() : QString();
}

// The client is kept by reference and has to outlive this object.
AlbumLookup::AlbumLookup(OnlineClient& client, QObject* parent) : QObject(parent), client_(client) {}

void AlbumLookup::Search(const QString& artist, const QString& album, Then<std::vector<ReleaseCandidate>> done)
{
    client_.Fetch(OnlineService::MusicBrainz, SearchPath(artist, album), this, [done](const FetchResult& result) {
        if (!result.Ok())
            return done(Failed<std::vector<ReleaseCandidate>>(result));
        done(ReadReleaseSearch(result.Body));
    });
}

void AlbumLookup::LoadRelease(const QString& releaseId, Then<OnlineRelease> done)
{
    client_.Fetch(OnlineService::MusicBrainz, ReleasePath(releaseId), this, [done](const FetchResult& result) {
        if (!result.Ok())
            return done(Failed<OnlineRelease>(result));
        done(ReadRelease(result.Body));
    });
}

void AlbumLookup::FindDisc(const DiscToc& toc, Then<DiscMatches> done)
{
    const std::optional<DiscIds> ids = ComputeDiscIds(toc);
    // Without IDs there is nothing to ask, and done runs before FindDisc returns.
    if (!ids) {
        done({std::nullopt, QCoreApplication::translate("AlbumLookup", "曲の長さからディスクを特定できませんでした．")});
        return;
    }
    const DiscMatches start{*ids, {}, {}};
    client_.Fetch(OnlineService::MusicBrainz, DiscIdPath(ids->MusicBrainz), this, [this, toc, start, done](const FetchResult& result) {
        DiscMatches matches = start;
        // NotFound passes both branches and leaves Releases empty, which leads on to gnudb just as
        // an empty list in a good reply does. Any other error ends the look-up here, without
        // asking gnudb.
        if (result.Ok()) {
            Parsed<std::vector<ReleaseCandidate>> releases = ReadDiscIdReply(result.Body);
            if (!releases.Value)
                return done({std::nullopt, releases.Reason});
            matches.Releases = std::move(*releases.Value);
        } else if (result.Error != FetchError::NotFound) {
            return done({std::nullopt, FetchErrorText(result)});
        }
        if (!matches.Releases.empty())
            return done({std::move(matches), QString()});
        // A disc MusicBrainz does not know may be in the older CDDB collection.
        client_.Fetch(OnlineService::Gnudb, CddbQueryPath(toc, matches.Ids.Freedb), this, [matches, done](const FetchResult& cddb) mutable {
            if (!cddb.Ok())
                return done({std::nullopt, FetchErrorText(cddb)});
            Parsed<std::vector<CddbMatch>> found = ReadCddbQuery(cddb.Body);
            if (!found.Value)
                return done({std::nullopt, found.Reason});
            matches.Cddb = std::move(*found.Value);
            done({std::move(matches), QString()});
        });
    });
}

// ReadCddbRecord fills in no release Id, so LoadFront answers such a release without a request.
void AlbumLookup::LoadCddb(const CddbMatch& match, Then<OnlineRelease> done)
{
    client_.Fetch(OnlineService::Gnudb, CddbReadPath(match), this, [done](const FetchResult& result) {
        if (!result.Ok())
            return done(Failed<OnlineRelease>(result));
        done(ReadCddbRecord(result.Body));
    });
}

void AlbumLookup::LoadFront(const OnlineRelease& release, std::function<void(const FrontCover&)> done)
{
    if (release.Id.isEmpty() || !release.HasFront) {
        // The answer is put off to the event loop, so done does not run inside LoadFront, and it
        // is dropped if this object is destroyed first.
        QTimer::singleShot(0, this, [done] { done({}); });
        return;
    }
    const QString id = release.Id;
    client_.Fetch(OnlineService::CoverArt, CoverIndexPath(id), this, [this, id, done](const FetchResult& result) {
        // A missing index means the release has no pictures. NotFound for the picture below is a
        // problem instead, since the index has just named it.
        if (result.Error == FetchError::NotFound)
            return done({});
        if (!result.Ok())
            return done({QByteArray(), FetchErrorText(result)});
        const Parsed<QString> image = ReadFrontImageId(result.Body);
        if (!image.Value)
            return done({QByteArray(), image.Reason});
        // The index was read but names no front picture: no cover, and no problem either.
        if (image.Value->isEmpty())
            return done({});
        client_.Fetch(OnlineService::CoverArt, CoverImagePath(id, *image.Value), this, [done](const FetchResult& picture) {
            if (!picture.Ok())
                return done({QByteArray(), FetchErrorText(picture)});
            done({picture.Body, QString()});
        });
    });
}
