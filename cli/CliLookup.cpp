/*
 * Turns the callback answers of the online services into calls that return once the answer is in,
 * and gives the result out as JSON or as a track list. Each entry point builds its own client from
 * the session's settings, waits for one request at a time and tells a failure through
 * session.Fail. A release named by its ID and one found by its disc both end in TakeRelease, which
 * picks the medium and fills the list; a CDDB record fills it directly.
 */
#include "cli/CliLookup.h"

#include "cli/CliJson.h"
#include "cli/CliSession.h"
#include "online/AlbumLookup.h"
#include "platform/FilePlaces.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QIODevice>

namespace {

OnlineServices ServicesOf(const CliSession& session)
{
    const QString file = session.Options.Settings.isEmpty()
                             ? SettingsFileLocationIn(session.Platform.ProgramFolder(), QStringLiteral("Kovrina"))
                             : session.Options.Settings;
    return ReadOnlineServices(file);
}

// Runs one look-up to its end: start gets the function to hand its result to.
template <typename T>
Parsed<T> Await(const std::function<void(std::function<void(const Parsed<T>&)>)>& start)
{
    // The callback captures both locals by reference, so the result has to arrive before this
    // frame ends.
    std::optional<Parsed<T>> got;
    QEventLoop loop;
    start([&](const Parsed<T>& result) {
        got = result;
        loop.quit();
    });
    // If start hands over the result before it returns, quit() has met a loop not yet running and
    // done nothing; exec() would then wait for an answer that has already come.
    if (!got)
        loop.exec();
    return *got;
}

QString ServiceName() { return QStringLiteral("MusicBrainz"); }

bool TakeRelease(CliSession& session, AlbumLookup& lookup, const QString& releaseId, int medium, const QString& discId, TrackList& list,
                 QByteArray* cover = nullptr)
{
    const Parsed<OnlineRelease> release = Await<OnlineRelease>([&](auto done) { lookup.LoadRelease(releaseId, done); });
    if (!release.Value) {
        session.Fail(releaseId, release.Reason);
        return false;
    }
    // The option counts from 1, the index from 0: medium 2 becomes index 1, and 0 becomes -1,
    // which stands for all media.
    int index = medium - 1;
    if (!discId.isEmpty())
        index = MediumIndexOfDisc(*release.Value, discId);
    // The size is compared as a signed number, so that -1 stays below it and passes. With two
    // media, medium 3 gives index 2 and is refused.
    if (index >= static_cast<int>(release.Value->Media.size())) {
        session.Fail(releaseId, QCoreApplication::translate("CliLookup", "ディスク %1 はありません（このリリースのディスクは %2 枚です）．")
                                    .arg(medium)
                                    .arg(release.Value->Media.size()));
        return false;
    }
    // Written before the check for tracks, so a caller may rely on list only after true.
    list = ReleaseTrackList(*release.Value, index);
    if (list.Tracks.empty()) {
        session.Fail(releaseId, QCoreApplication::translate("CliLookup", "このリリースには曲がありません．"));
        return false;
    }
    if (cover) {
        // LoadFront hands over a FrontCover, not a Parsed, so the wait of Await is written out
        // here with the same check for an early answer.
        std::optional<FrontCover> front;
        QEventLoop loop;
        lookup.LoadFront(*release.Value, [&](const FrontCover& got) {
            front = got;
            loop.quit();
        });
        if (!front)
            loop.exec();
        if (!front->Problem.isEmpty())
            session.Fail(releaseId, QCoreApplication::translate("CliLookup", "ジャケットは入れませんでした：%1").arg(front->Problem));
        *cover = front->Picture;
    }
    return true;
}

}  // namespace

int RunLookup(CliSession& session)
{
    const QStringList& inputs = session.Options.Inputs;
    const QString artist = inputs.size() == 2 ? inputs[0] : QString();
    // A single input is the album alone; value(0) gives an empty text when there is none, where an
    // index would be out of range.
    const QString album = inputs.size() == 2 ? inputs[1] : inputs.value(0);
    OnlineClient client(ServicesOf(session), DefaultReplyCacheFolder());
    AlbumLookup lookup(client);
    const Parsed<std::vector<ReleaseCandidate>> found =
        Await<std::vector<ReleaseCandidate>>([&](auto done) { lookup.Search(artist, album, done); });
    if (!found.Value) {
        session.Fail(ServiceName(), found.Reason);
        return 1;
    }
    JsonWriter json;
    json.BeginObject();
    json.Key("candidates");
    json.BeginArray();
    for (const ReleaseCandidate& c : *found.Value) {
        json.BeginObject(true);
        json.Key("id");
        json.Value(c.Id);
        json.Key("title");
        json.Value(c.Title);
        json.Key("artist");
        json.Value(c.Artist);
        json.Key("date");
        json.Value(c.Date);
        json.Key("country");
        json.Value(c.Country);
        json.Key("format");
        json.Value(c.Format);
        json.Key("tracks");
        // The cast picks the integer overload: a plain int would convert equally well to the
        // double and bool ones, and the call would be ambiguous.
        json.Value(static_cast<std::int64_t>(c.TrackCount));
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    session.Out.write(json.Text());
    return 0;
}

bool LoadReleaseTracks(CliSession& session, const QString& releaseId, TrackList& list, QByteArray* cover)
{
    const QString id = ReleaseIdIn(releaseId);
    if (id.isEmpty()) {
        session.Fail(releaseId, QCoreApplication::translate("CliLookup", "MusicBrainz のリリース ID ではありません．"));
        return false;
    }
    OnlineClient client(ServicesOf(session), DefaultReplyCacheFolder());
    AlbumLookup lookup(client);
    return TakeRelease(session, lookup, id, session.Options.Medium, QString(), list, cover);
}

bool LookUpDiscTracks(CliSession& session, TrackList& list)
{
    const QString name = session.Options.Inputs.join(u' ');
    const std::optional<DiscToc> toc = TocFromTracks(list);
    if (!toc) {
        session.Fail(name, QCoreApplication::translate("CliLookup", "曲の長さが全部わからないので，ディスク ID を求められません．"));
        return false;
    }
    OnlineClient client(ServicesOf(session), DefaultReplyCacheFolder());
    AlbumLookup lookup(client);
    const Parsed<DiscMatches> found = Await<DiscMatches>([&](auto done) { lookup.FindDisc(*toc, done); });
    if (!found.Value) {
        session.Fail(name, found.Reason);
        return false;
    }
    // The disc ID, when there is one, picks the medium in place of the 1 passed here. If this
    // release fails to load, the look-up ends without trying the CDDB matches.
    if (!found.Value->Releases.empty())
        return TakeRelease(session, lookup, found.Value->Releases.front().Id, 1, found.Value->Ids.MusicBrainz, list);
    if (found.Value->Cddb.empty()) {
        session.Fail(name, QCoreApplication::translate("CliLookup", "ディスク ID %1（freedb %2）は見つかりませんでした．")
                               .arg(found.Value->Ids.MusicBrainz, found.Value->Ids.Freedb));
        return false;
    }
    const CddbMatch match = found.Value->Cddb.front();
    const Parsed<OnlineRelease> record = Await<OnlineRelease>([&](auto done) { lookup.LoadCddb(match, done); });
    if (!record.Value) {
        session.Fail(name, record.Reason);
        return false;
    }
    list = ReleaseTrackList(*record.Value, 0);
    return true;
}
