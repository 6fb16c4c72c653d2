// The look-ups as a person asks for them, against a loopback server of recorded replies: a
// search, a disc found by MusicBrainz (then its release), a disc only gnudb knows, a disc
// nobody knows, and a release's front cover from the Cover Art Archive.
#include "online/AlbumLookup.h"
#include "online/MusicBrainzReply.h"
#include "tests/support/ReplayServer.h"
#include "tests/support/TestFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QTest>

namespace {

struct Fixture {
    ReplayServer Server;
    QTemporaryDir Cache;
    std::unique_ptr<OnlineClient> Client;
    std::unique_ptr<AlbumLookup> Lookup;

    Fixture()
    {
        OnlineServices services;
        services.MusicBrainz = Server.Address() + u"/mb"_qs;
        services.CoverArt = Server.Address() + u"/caa"_qs;
        services.Gnudb = Server.Address() + u"/gnudb"_qs;
        Client = std::make_unique<OnlineClient>(services, Cache.path());
        Lookup = std::make_unique<AlbumLookup>(*Client);
    }
};

template <typename T>
Parsed<T> Wait(const std::function<void(std::function<void(const Parsed<T>&)>)>& start)
{
    std::optional<Parsed<T>> got;
    start([&](const Parsed<T>& result) { got = result; });
    if (!QTest::qWaitFor([&] { return got.has_value(); }, 20000))
        qFatal("the look-up did not end");
    return *got;
}

// The table of a disc from an xmcd record: its frame offsets, and a lead-out at its length in
// whole seconds, which is all a CDDB record keeps.
DiscToc TocOfRecord(const QString& relative)
{
    DiscToc toc;
    const QList<QByteArray> lines = ReadBytes(SharedDataPath(relative)).split('\n');
    bool inOffsets = false;
    for (const QByteArray& raw : lines) {
        const QByteArray line = raw.trimmed();
        if (line.contains("Track frame offsets")) {
            inOffsets = true;
            continue;
        }
        bool number = false;
        const long value = line.mid(1).trimmed().toLong(&number);
        if (inOffsets && number) {
            toc.Offsets.push_back(value);
            continue;
        }
        inOffsets = false;
        if (line.startsWith("# Disc length:"))
            toc.LeadOut = line.mid(14).trimmed().split(' ').value(0).toLong() * 75;
    }
    return toc;
}

DiscToc TocOfDiscReply(const QString& relative)
{
    const QJsonObject disc = QJsonDocument::fromJson(ReadBytes(SharedDataPath(relative))).object();
    DiscToc toc;
    for (const QJsonValue& offset : disc.value(u"offsets"_qs).toArray())
        toc.Offsets.push_back(static_cast<long>(offset.toInteger()));
    toc.LeadOut = static_cast<long>(disc.value(u"sectors"_qs).toInteger());
    return toc;
}

}  // namespace

class OnlineLookupTest : public QObject {
    Q_OBJECT
private slots:
    void searchSeveralMatches();
    void searchAsks();
    void discInMusicBrainz();
    void discOnlyInGnudb();
    void discNobodyKnows();
    void frontCover();
    void noFrontCover();
    void failureOnTheWay();
};

void OnlineLookupTest::searchSeveralMatches()
{
    Fixture f;
    f.Server.Serve(u"/mb/ws/2/release?"_qs, RecordedReply(u"musicbrainz/search/ealva-release-search-lions.json"_qs));
    const auto found = Wait<std::vector<ReleaseCandidate>>([&](auto done) { f.Lookup->Search(u"The Black Crowes"_qs, u"Lions"_qs, done); });
    QVERIFY(found.Value);
    QCOMPARE(found.Value->size(), std::size_t(7));
}

void OnlineLookupTest::searchAsks()
{
    // What the search asks: the album and the artist as phrases, quotes inside escaped.
    Fixture f;
    f.Server.Serve(u"/mb/ws/2/release?"_qs, RecordedReply(u"musicbrainz/search/ealva-release-search-lions.json"_qs));
    Wait<std::vector<ReleaseCandidate>>([&](auto done) { f.Lookup->Search(u"椎名林檎"_qs, u"三毒史 \"初回\""_qs, done); });
    QCOMPARE(f.Server.Seen.size(), std::size_t(1));
    const QUrl url(u"http://x"_qs + QString::fromLatin1(f.Server.Seen[0].Target));
    QCOMPARE(url.path(), u"/mb/ws/2/release"_qs);
    const QUrlQuery query(url);
    QCOMPARE(query.queryItemValue(u"query"_qs, QUrl::FullyDecoded), u"release:\"三毒史 \\\"初回\\\"\" AND artist:\"椎名林檎\""_qs);
    QCOMPARE(query.queryItemValue(u"fmt"_qs), u"json"_qs);
}

void OnlineLookupTest::discInMusicBrainz()
{
    // One disc, two releases that hold it; the disc-ID reply has no tracks, so the release
    // chosen is looked up after it.
    Fixture f;
    f.Server.Serve(u"/mb/ws/2/discid/Jo2dahDBN1Q_oT78dplbTyJ08Ig-"_qs,
                   RecordedReply(u"musicbrainz/discid/pml-discid-Jo2dahDBN1Q_oT78dplbTyJ08Ig-.json"_qs));
    f.Server.Serve(u"/mb/ws/2/release/04e9ea03-942e-4b09-a2da-3611900cd062"_qs,
                   RecordedReply(u"musicbrainz/release/pml-release-04e9ea03-942e-4b09-a2da-3611900cd062.json"_qs));
    const DiscToc toc = TocOfDiscReply(u"musicbrainz/discid/pml-discid-Jo2dahDBN1Q_oT78dplbTyJ08Ig-.json"_qs);
    const auto disc = Wait<DiscMatches>([&](auto done) { f.Lookup->FindDisc(toc, done); });
    QVERIFY2(disc.Value, qPrintable(disc.Reason));
    QCOMPARE(disc.Value->Ids.MusicBrainz, u"Jo2dahDBN1Q_oT78dplbTyJ08Ig-"_qs);
    QCOMPARE(disc.Value->Releases.size(), std::size_t(2));
    QVERIFY(disc.Value->Cddb.empty());

    const auto release = Wait<OnlineRelease>([&](auto done) { f.Lookup->LoadRelease(u"04e9ea03-942e-4b09-a2da-3611900cd062"_qs, done); });
    QVERIFY(release.Value);
    QCOMPARE(release.Value->Title, u"Ikkan No Yoyo"_qs);
    QCOMPARE(MediumIndexOfDisc(*release.Value, disc.Value->Ids.MusicBrainz), 0);
    QCOMPARE(ReleaseTrackList(*release.Value, 0).Tracks.size(), std::size_t(1));
    // gnudb was not asked: MusicBrainz knew the disc.
    for (const SeenRequest& seen : f.Server.Seen)
        QVERIFY(!seen.Target.startsWith("/gnudb"));
}

void OnlineLookupTest::discOnlyInGnudb()
{
    // MusicBrainz answers the disc ID with its 404 (the recorded 404 body, which the service
    // gives every lookup that finds nothing); gnudb knows the disc.
    Fixture f;
    f.Server.Serve(u"/mb/ws/2/discid/"_qs, RecordedNotFound());
    f.Server.Serve(u"cmd=cddb+query+7d0b170a"_qs, RecordedReply(u"cddb/mixedbits-cddb-query-200-7d0b170a.txt"_qs, "text/plain; charset=UTF-8"));
    f.Server.Serve(u"cmd=cddb+read+blues+7d0b170a"_qs, RecordedReply(u"cddb/mixedbits-cddb-read-blues-7d0b170a.txt"_qs, "text/plain; charset=UTF-8"));
    const DiscToc toc = TocOfRecord(u"cddb/mixedbits-cddb-read-blues-7d0b170a.txt"_qs);
    const auto disc = Wait<DiscMatches>([&](auto done) { f.Lookup->FindDisc(toc, done); });
    QVERIFY2(disc.Value, qPrintable(disc.Reason));
    QCOMPARE(disc.Value->Ids.Freedb, u"7d0b170a"_qs);
    QVERIFY(disc.Value->Releases.empty());
    QCOMPARE(disc.Value->Cddb.size(), std::size_t(1));
    QCOMPARE(f.Server.Seen.size(), std::size_t(2));
    // The query names the disc as the protocol does, at level 6 (UTF-8).
    const QString query = QUrl::fromPercentEncoding(f.Server.Seen[1].Target);
    QVERIFY2(query.startsWith(u"/gnudb/~cddb/cddb.cgi?cmd=cddb+query+7d0b170a+10+150+7935+"_qs), qPrintable(query));
    QVERIFY(query.contains(u"+2841&hello="_qs));
    QVERIFY(query.endsWith(u"&proto=6"_qs));

    const auto release = Wait<OnlineRelease>([&](auto done) { f.Lookup->LoadCddb(disc.Value->Cddb[0], done); });
    QVERIFY(release.Value);
    QCOMPARE(release.Value->Artist, u"The Bakerton Group"_qs);
    QCOMPARE(release.Value->Title, u"El Rojo"_qs);
    QCOMPARE(ReleaseTrackList(*release.Value, 0).Tracks.size(), std::size_t(10));
}

void OnlineLookupTest::discNobodyKnows()
{
    // No match anywhere: MusicBrainz's 404 and gnudb's recorded 202.
    Fixture f;
    f.Server.Serve(u"/mb/ws/2/discid/"_qs, RecordedNotFound());
    f.Server.Serve(u"cmd=cddb+query"_qs, RecordedReply(u"cddb/joske-cddb-query-202-000c4804.txt"_qs, "text/plain"));
    const DiscToc toc = TocOfDiscReply(u"musicbrainz/discid/pml-discid-KdabZpwnFbLd2Z_2V2mQAE46ZWw-.json"_qs);
    const auto disc = Wait<DiscMatches>([&](auto done) { f.Lookup->FindDisc(toc, done); });
    QVERIFY(disc.Value);
    QVERIFY(disc.Value->Releases.empty());
    QVERIFY(disc.Value->Cddb.empty());
}

void OnlineLookupTest::frontCover()
{
    Fixture f;
    const QString release = u"76df3287-6cda-33eb-8e9a-044b5e15ffdd"_qs;
    f.Server.Serve(u"/caa/release/76df3287-6cda-33eb-8e9a-044b5e15ffdd/"_qs,
                   RecordedReply(u"coverartarchive/lastfm-caa-index-76df3287-6cda-33eb-8e9a-044b5e15ffdd.json"_qs));
    const ServedReply picture = RecordedReply(u"coverartarchive/whipper-front-500-76df3287-6cda-33eb-8e9a-044b5e15ffdd.jpg"_qs, "image/jpeg");
    f.Server.Serve(u"/caa/release/76df3287-6cda-33eb-8e9a-044b5e15ffdd/829521842-500.jpg"_qs, picture);
    OnlineRelease known;
    known.Id = release;
    known.HasFront = true;
    std::optional<FrontCover> cover;
    f.Lookup->LoadFront(known, [&](const FrontCover& c) { cover = c; });
    QTRY_VERIFY(cover.has_value());
    QVERIFY2(cover->Problem.isEmpty(), qPrintable(cover->Problem));
    QCOMPARE(cover->Picture, picture.Body);
    // The picture is asked of the configured archive, not of the host the index names.
    QCOMPARE(f.Server.Seen.size(), std::size_t(2));
    QCOMPARE(f.Server.Seen[1].Target, QByteArray("/caa/release/76df3287-6cda-33eb-8e9a-044b5e15ffdd/829521842-500.jpg"));
}

void OnlineLookupTest::noFrontCover()
{
    // The Japanese release says it has no front cover: the archive is not asked.
    Fixture f;
    const Parsed<OnlineRelease> japanese = ReadRelease(ReadBytes(SharedDataPath(u"musicbrainz/release/picard-eval_release_4fdf1514.json"_qs)));
    QVERIFY(japanese.Value);
    QVERIFY(!japanese.Value->HasFront);
    std::optional<FrontCover> cover;
    f.Lookup->LoadFront(*japanese.Value, [&](const FrontCover& c) { cover = c; });
    QTRY_VERIFY(cover.has_value());
    QVERIFY(cover->Picture.isEmpty());
    QVERIFY(cover->Problem.isEmpty());
    QVERIFY(f.Server.Seen.empty());
}

void OnlineLookupTest::failureOnTheWay()
{
    // MusicBrainz refuses the disc ID (its rate limit): gnudb is not asked behind its back, and
    // the reason reaches the person.
    Fixture f;
    ServedReply busy;
    busy.Status = 503;
    busy.Reason = "Service Unavailable";
    f.Server.Serve(u"/mb/"_qs, busy);
    const DiscToc toc = TocOfDiscReply(u"musicbrainz/discid/pml-discid-KdabZpwnFbLd2Z_2V2mQAE46ZWw-.json"_qs);
    const auto disc = Wait<DiscMatches>([&](auto done) { f.Lookup->FindDisc(toc, done); });
    QVERIFY(!disc.Value);
    QCOMPARE(disc.Reason, u"サーバーが混み合っていて断られました．しばらくしてからもう一度お試し下さい．"_qs);
    QCOMPARE(f.Server.Seen.size(), std::size_t(1));
}

QTEST_GUILESS_MAIN(OnlineLookupTest)
#include "test_online_lookup.moc"
