/*
 * Turns the bytes of a JSON reply into release candidates, a full release or the ID of a front
 * image, without touching the network. Each reader has ObjectOf parse the bytes, then checks the
 * few members it cannot do without and answers with the Unreadable reason when one is missing.
 * Other members are optional: a missing or wrongly typed one falls back to an empty or default
 * value, so one odd field does not cost the whole reply. The helpers keep no state, and search and
 * disc ID replies share the path through CandidatesOf and CandidateOf.
 */
#include "online/MusicBrainzReply.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {

QString Unreadable()
{
    return QCoreApplication::translate("MusicBrainzReply", "サーバーの返事を読めませんでした．");
}

// The reply as a JSON object; a cut or garbled reply gives none.
std::optional<QJsonObject> ObjectOf(QByteArrayView bytes)
{
    // Parsing without an error is not enough: "[]" is sound JSON but has no members to look up, so
    // it is refused like a cut reply.
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// null, a number and a missing member all give an empty text, so callers need only isEmpty() to
// tell that a value is not there.
QString Text(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString().trimmed() : QString();
}

QStringList DiscIdsOf(const QJsonObject& medium)
{
    QStringList ids;
    for (const QJsonValue& disc : medium.value(QLatin1String("discs")).toArray()) {
        const QString id = Text(disc.toObject(), "id");
        if (!id.isEmpty())
            ids << id;
    }
    return ids;
}

ReleaseCandidate CandidateOf(const QJsonObject& release)
{
    ReleaseCandidate candidate;
    candidate.Id = Text(release, "id");
    candidate.Title = Text(release, "title");
    candidate.Artist = CreditText(release.value(QLatin1String("artist-credit")).toArray());
    candidate.Date = Text(release, "date");
    candidate.Country = Text(release, "country");
    std::vector<QString> formats;
    for (const QJsonValue& value : release.value(QLatin1String("media")).toArray()) {
        const QJsonObject medium = value.toObject();
        // An empty format is pushed too, so the list keeps one entry for each medium.
        formats.push_back(Text(medium, "format"));
        // Two media of 10 and 12 tracks give 22; a medium without a count adds 0.
        candidate.TrackCount += medium.value(QLatin1String("track-count")).toInt();
        candidate.DiscIds << DiscIdsOf(medium);
    }
    candidate.Format = FormatSummary(formats);
    // A search reply may leave the media's counts out and give the release's own.
    if (candidate.TrackCount == 0)
        candidate.TrackCount = release.value(QLatin1String("track-count")).toInt();
    return candidate;
}

// An empty "releases" array is a good answer with no candidates; only a missing or wrongly typed
// one is a failure.
Parsed<std::vector<ReleaseCandidate>> CandidatesOf(QByteArrayView bytes)
{
    const std::optional<QJsonObject> root = ObjectOf(bytes);
    if (!root || !root->value(QLatin1String("releases")).isArray())
        return {std::nullopt, Unreadable()};
    std::vector<ReleaseCandidate> candidates;
    for (const QJsonValue& value : root->value(QLatin1String("releases")).toArray()) {
        ReleaseCandidate candidate = CandidateOf(value.toObject());
        // A candidate is loaded later by its ID, so an entry without one could not be opened and
        // is left out.
        if (!candidate.Id.isEmpty())
            candidates.push_back(std::move(candidate));
    }
    return {std::move(candidates), QString()};
}

}  // namespace

QString CreditText(const QJsonArray& credit)
{
    QString text;
    for (const QJsonValue& value : credit) {
        // The parts are joined untrimmed, since a join phrase carries its own spaces: "A", " feat.
        // ", "B" give "A feat. B". Going through Text() would give "Afeat.B".
        const QJsonObject part = value.toObject();
        text += part.value(QLatin1String("name")).toString();
        text += part.value(QLatin1String("joinphrase")).toString();
    }
    return text.trimmed();
}

Parsed<std::vector<ReleaseCandidate>> ReadReleaseSearch(QByteArrayView bytes)
{
    return CandidatesOf(bytes);
}

Parsed<std::vector<ReleaseCandidate>> ReadDiscIdReply(QByteArrayView bytes)
{
    return CandidatesOf(bytes);
}

Parsed<OnlineRelease> ReadRelease(QByteArrayView bytes)
{
    const std::optional<QJsonObject> root = ObjectOf(bytes);
    if (!root || Text(*root, "id").isEmpty() || !root->value(QLatin1String("media")).isArray())
        return {std::nullopt, Unreadable()};
    OnlineRelease release;
    release.Id = Text(*root, "id");
    release.Title = Text(*root, "title");
    release.Artist = CreditText(root->value(QLatin1String("artist-credit")).toArray());
    release.Date = Text(*root, "date");
    release.Country = Text(*root, "country");
    // A reply that does not tell (one without the archive's summary) leaves the archive to be asked.
    const QJsonValue archive = root->value(QLatin1String("cover-art-archive"));
    release.HasFront = !archive.isObject() || archive.toObject().value(QLatin1String("front")).toBool();
    for (const QJsonValue& value : root->value(QLatin1String("media")).toArray()) {
        const QJsonObject object = value.toObject();
        OnlineMedium medium;
        medium.Position = object.value(QLatin1String("position")).toInt();
        medium.Format = Text(object, "format");
        medium.Title = Text(object, "title");
        medium.DiscIds = DiscIdsOf(object);
        for (const QJsonValue& trackValue : object.value(QLatin1String("tracks")).toArray()) {
            const QJsonObject track = trackValue.toObject();
            // Without a recording this is an empty object, and the fallbacks below then find
            // nothing instead of failing.
            const QJsonObject recording = track.value(QLatin1String("recording")).toObject();
            OnlineTrack entry;
            entry.Title = Text(track, "title");
            if (entry.Title.isEmpty())
                entry.Title = Text(recording, "title");
            const QJsonValue credit = track.value(QLatin1String("artist-credit"));
            // An array on the track wins even when it is empty; the recording's credit counts only
            // when the track has no array.
            entry.Artist = CreditText(credit.isArray() ? credit.toArray()
                                                       : recording.value(QLatin1String("artist-credit")).toArray());
            // A track's own length is that of its place on this medium; the recording's is
            // the fallback. null is "unknown", never a length of 0.
            QJsonValue length = track.value(QLatin1String("length"));
            if (!length.isDouble())
                length = recording.value(QLatin1String("length"));
            // The upper bound keeps the cast within the range of an int, and a fraction is cut:
            // 215999.6 gives 215999. Outside the range Milliseconds keeps its initial value.
            if (length.isDouble() && length.toDouble() > 0 && length.toDouble() < 1e9)
                entry.Milliseconds = static_cast<int>(length.toDouble());
            medium.Tracks.push_back(std::move(entry));
        }
        release.Media.push_back(std::move(medium));
    }
    return {std::move(release), QString()};
}

// No value means the index could not be read, while an empty value means it was read and names no
// usable front image. Callers must keep the two apart.
Parsed<QString> ReadFrontImageId(QByteArrayView bytes)
{
    const std::optional<QJsonObject> root = ObjectOf(bytes);
    if (!root || !root->value(QLatin1String("images")).isArray())
        return {std::nullopt, Unreadable()};
    for (const QJsonValue& value : root->value(QLatin1String("images")).toArray()) {
        const QJsonObject image = value.toObject();
        if (!image.value(QLatin1String("front")).toBool())
            continue;
        // Older indexes give the ID as a string, newer ones as a number.
        const QJsonValue id = image.value(QLatin1String("id"));
        if (id.isString())
            return {id.toString(), QString()};
        // The cast writes the ID with all its digits; QString::number on the double itself would
        // turn 12345678901 into "1.23457e+10".
        if (id.isDouble())
            return {QString::number(static_cast<qint64>(id.toDouble())), QString()};
    }
    return {QString(), QString()};
}
