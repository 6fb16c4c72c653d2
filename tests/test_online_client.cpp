// The HTTP client of the look-ups against a loopback server: what each failure becomes, the
// rate of requests to MusicBrainz as the server sees it, the User-Agent, the cache for a week
// (and without a server), cancelling, and that no answer comes inside the call that asked.
#include "online/OnlineClient.h"
#include "tests/support/ReplayServer.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The address most tests ask for. Its query belongs to what the cache keys on:
// cacheServesOffline() adds "&x" to it and expects a miss.
const QString ReleasePathOf = u"/ws/2/release/4fdf1514-5876-4e62-bf1e-afd7cc873392?inc=artist-credits+recordings&fmt=json"_qs;

// Puts all three services on one server, so a test can tell them apart only by the path asked for.
// The time limit is ten seconds unless a test needs a failure sooner or a request that stays open.
OnlineServices ServicesAt(const QString& address, int timeoutSeconds = 10)
{
    OnlineServices services;
    services.MusicBrainz = address;
    services.CoverArt = address;
    services.Gnudb = address;
    services.TimeoutSeconds = timeoutSeconds;
    return services;
}

// Fetches and waits for the answer, which must come.
FetchResult FetchNow(OnlineClient& client, OnlineService service, const QString& path, int waitMs = 15000)
{
    std::optional<FetchResult> got;
    // The callback writes to a local by reference, which holds because this function leaves only
    // once the answer has come, or ends the whole run through qFatal. The wait below runs the
    // event loop, without which no answer would arrive.
    client.Fetch(service, path, nullptr, [&](const FetchResult& result) { got = result; });
    if (!QTest::qWaitFor([&] { return got.has_value(); }, waitMs))
        qFatal("no answer within %d ms", waitMs);
    return *got;
}

// The 503 that MusicBrainz sends when a client is too fast. No recorded one exists: this is
// the documented form (status 503, Retry-After in seconds, a JSON "error").
ServedReply RateLimited(const QByteArray& retryAfter)
{
    // The header value is passed on as given, so the same reply can carry seconds ("7") or a date.
    ServedReply reply;
    reply.Status = 503;
    reply.Reason = "Service Unavailable";
    reply.Headers = {{"Content-Type", "application/json"}, {"Retry-After", retryAfter}};
    reply.Body = R"({"error":"Your requests are exceeding the allowable rate limit."})";
    return reply;
}

}  // namespace

// Qt Test runs the private slots in the order declared, and failures() once for each row of
// failures_data(). Every run makes its own server and its own temporary cache, so no reply,
// request count or pause carries over from one to the next.
class OnlineClientTest : public QObject {
    Q_OBJECT
private slots:
    void failures_data();
    void failures();
    void retryAfterHoldsTheNextRequest();
    void rateOfRequests();
    void userAgent();
    void cacheServesOffline();
    void cacheOlderThanAWeekIsNotUsed();
    void cancel();
    void answerComesLater();
};

// Each row gives a reply, whether the server is closed before the request, and the error and
// message expected. The error travels as an int, and failures() casts the result to match.
void OnlineClientTest::failures_data()
{
    QTest::addColumn<ServedReply>("reply");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("message");

    ServedReply silent;
    silent.How = ServedReply::Way::Silent;
    ServedReply cut = RecordedReply(u"musicbrainz/release/picard-eval_release_4fdf1514.json"_qs);
    cut.How = ServedReply::Way::CutShort;
    ServedReply huge;
    huge.How = ServedReply::Way::Endless;
    // 104857600 bytes.
    huge.StreamBytes = 100LL * 1024 * 1024;
    // Differs from the row before only in not declaring its length. The same error is expected of
    // both, so a limit that looked only at the declared length would fail here.
    ServedReply hugeUndeclared = huge;
    hugeUndeclared.DeclareLength = false;
    ServedReply refused;
    refused.Status = 400;
    refused.Reason = "Bad Request";

    // The seconds of the header must turn up in the message: "7" in, 7 in the text.
    QTest::newRow("a 503 with Retry-After") << RateLimited("7") << false << int(FetchError::Busy)
                                            << u"サーバーが混み合っていて断られました．7 秒ほど待ってからもう一度お試し下さい．"_qs;
    // A date gives no count of seconds, so the message is the general one without a number, while
    // the error stays Busy.
    QTest::newRow("a 503 with the date form of Retry-After") << RateLimited("Thu, 01 Jan 1970 00:00:00 GMT") << false
                                                             << int(FetchError::Busy)
                                                             << u"サーバーが混み合っていて断られました．しばらくしてからもう一度お試し下さい．"_qs;
    QTest::newRow("a server that never answers runs into the time limit")
        << silent << false << int(FetchError::Timeout) << u"サーバーが時間内に応えませんでした．しばらくしてからもう一度お試し下さい．"_qs;
    QTest::newRow("a reply cut short") << cut << false << int(FetchError::CutShort)
                                       << u"サーバーの返事が途中で切れました．もう一度お試し下さい．"_qs;
    QTest::newRow("a reply of 100 MB that says so") << huge << false << int(FetchError::TooLarge)
                                                    << u"サーバーの返事が大きすぎるため，読むのをやめました．"_qs;
    QTest::newRow("a reply of 100 MB that does not say so") << hugeUndeclared << false << int(FetchError::TooLarge)
                                                            << u"サーバーの返事が大きすぎるため，読むのをやめました．"_qs;
    // The default reply is only a filler: this is the one row with "closed" set, so nothing is
    // left to send it.
    QTest::newRow("no server") << ServedReply() << true << int(FetchError::NoNetwork)
                               << u"サーバーに接続できませんでした．ネットワークの接続を確かめて下さい．"_qs;
    QTest::newRow("the recorded 404") << RecordedNotFound() << false << int(FetchError::NotFound) << u"見つかりませんでした．"_qs;
    QTest::newRow("another refusal names its status") << refused << false << int(FetchError::Refused)
                                                      << u"サーバーが要求を断りました（HTTP 400）．"_qs;
}

void OnlineClientTest::failures()
{
    QFETCH(ServedReply, reply);
    QFETCH(bool, closed);
    QFETCH(int, error);
    QFETCH(QString, message);
    ReplayServer server;
    server.Serve(u"/ws/2/"_qs, reply);
    // The address is taken while the server still listens. The "no server" row then closes it and
    // sends the client to a port where nobody answers.
    const QString address = server.Address();
    if (closed)
        server.Close();
    QTemporaryDir cache;
    // A limit of one second keeps the silent row short, and well inside the 15 seconds FetchNow
    // waits.
    OnlineClient client(ServicesAt(address, 1), cache.path());
    const FetchResult result = FetchNow(client, OnlineService::MusicBrainz, ReleasePathOf);
    QCOMPARE(int(result.Error), error);
    QCOMPARE(FetchErrorText(result), message);
    // Holds for the cut and the oversized replies too: the part already received is not handed on.
    QVERIFY(result.Body.isEmpty());
    // Nothing that failed is kept.
    QVERIFY(QDir(cache.path()).isEmpty());
}

void OnlineClientTest::retryAfterHoldsTheNextRequest()
{
    ReplayServer server;
    server.Serve(u"/ws/2/release/"_qs, RateLimited("2"));
    server.Serve(u"/ws/2/discid/"_qs, RecordedNotFound());
    QTemporaryDir cache;
    OnlineClient client(ServicesAt(server.Address()), cache.path());
    QCOMPARE(FetchNow(client, OnlineService::MusicBrainz, ReleasePathOf).RetryAfterSeconds, 2);
    // The result is left unread, as only the time this request arrives matters. It goes to another
    // path but the same service, so the pause must hold for the service and not just for one
    // address.
    FetchNow(client, OnlineService::MusicBrainz, u"/ws/2/discid/Jo2dahDBN1Q_oT78dplbTyJ08Ig-?fmt=json"_qs);
    // Comes before the indexing below: a failed QCOMPARE leaves the function, so Seen[1] is read
    // only when it exists.
    QCOMPARE(server.Seen.size(), std::size_t(2));
    // The service asked for two seconds; the server's own clock shows that they were kept.
    QVERIFY2(server.Seen[1].AtMs - server.Seen[0].AtMs >= 1950, qPrintable(QString::number(server.Seen[1].AtMs - server.Seen[0].AtMs)));
}

void OnlineClientTest::rateOfRequests()
{
    ReplayServer server;
    server.Serve(u"/ws/2/"_qs, RecordedReply(u"musicbrainz/release/picard-eval_release_4fdf1514.json"_qs));
    server.Serve(u"/release/"_qs, RecordedReply(u"coverartarchive/lastfm-caa-index-76df3287-6cda-33eb-8e9a-044b5e15ffdd.json"_qs));
    QTemporaryDir cache;
    OnlineClient client(ServicesAt(server.Address()), cache.path());
    int answers = 0;
    // Four look-ups asked at once, each of its own address, and two pictures between them.
    for (int i = 0; i < 4; ++i) {
        // Ok() adds 1 or 0, so the sum reaches 6 only if all four look-ups and both pictures
        // succeed. One failure makes the wait below run out.
        client.Fetch(OnlineService::MusicBrainz, QStringLiteral("/ws/2/release/%1?fmt=json").arg(i), nullptr,
                     [&](const FetchResult& r) { answers += r.Ok(); });
        if (i < 2)
            client.Fetch(OnlineService::CoverArt, QStringLiteral("/release/%1/").arg(i), nullptr, [&](const FetchResult& r) { answers += r.Ok(); });
    }
    // Four look-ups a second apart take at least about three seconds, hence the long limit.
    QTRY_COMPARE_WITH_TIMEOUT(answers, 6, 15000);
    std::vector<qint64> musicBrainz;
    std::vector<qint64> pictures;
    for (const SeenRequest& seen : server.Seen)
        (seen.Target.startsWith("/ws/2/") ? musicBrainz : pictures).push_back(seen.AtMs);
    QCOMPARE(musicBrainz.size(), std::size_t(4));
    // At most one a second, as the server counts them (a few milliseconds of its own slack).
    for (std::size_t i = 1; i < musicBrainz.size(); ++i)
        QVERIFY2(musicBrainz[i] - musicBrainz[i - 1] >= 980, qPrintable(QString::number(musicBrainz[i] - musicBrainz[i - 1])));
    // The archive of pictures asks for no pause: both came before the second look-up.
    QCOMPARE(pictures.size(), std::size_t(2));
    // The second picture was asked for after the second look-up, yet must arrive before it. A
    // single queue for both services would fail here.
    QVERIFY(pictures[1] < musicBrainz[1]);
}

void OnlineClientTest::userAgent()
{
    ReplayServer server;
    server.Serve(u"/"_qs, RecordedReply(u"cddb/mixedbits-cddb-query-200-7d0b170a.txt"_qs, "text/plain; charset=UTF-8"));
    QTemporaryDir cache;
    OnlineClient client(ServicesAt(server.Address()), cache.path());
    // The service's number makes each path different. One text reply does for all three, since
    // Fetch hands the body on without parsing it.
    for (OnlineService service : {OnlineService::MusicBrainz, OnlineService::CoverArt, OnlineService::Gnudb})
        QVERIFY(FetchNow(client, service, QStringLiteral("/x%1").arg(int(service))).Ok());
    QCOMPARE(server.Seen.size(), std::size_t(3));
    // A name, a slash, three numbers joined by points, then one unbroken word between spaced
    // parentheses, as in "/1.2.3 ( word )".
    static const QRegularExpression form(u"^Kovrina/\\d+\\.\\d+\\.\\d+ \\( \\S+ \\)$"_qs);
    for (const SeenRequest& seen : server.Seen) {
        // Equality alone would also pass if the shared text were malformed, so the form is checked
        // separately.
        QCOMPARE(QString::fromLatin1(seen.UserAgent), OnlineUserAgent());
        QVERIFY2(form.match(QString::fromLatin1(seen.UserAgent)).hasMatch(), seen.UserAgent.constData());
    }
}

void OnlineClientTest::cacheServesOffline()
{
    const ServedReply recorded = RecordedReply(u"musicbrainz/release/picard-eval_release_4fdf1514.json"_qs);
    QTemporaryDir cache;
    QString address;
    {
        ReplayServer server;
        server.Serve(u"/ws/2/release/"_qs, recorded);
        // Kept outside the block because the second client must be set to the same address for its
        // full URL to match the cached one.
        address = server.Address();
        OnlineClient client(ServicesAt(address), cache.path());
        const FetchResult first = FetchNow(client, OnlineService::MusicBrainz, ReleasePathOf);
        QVERIFY(first.Ok());
        QVERIFY(!first.FromCache);
        QCOMPARE(first.Body, recorded.Body);
    }
    // The server is gone; a new run with the same cache gets the same reply without it.
    OnlineClient client(ServicesAt(address), cache.path());
    const FetchResult second = FetchNow(client, OnlineService::MusicBrainz, ReleasePathOf);
    QVERIFY(second.Ok());
    QVERIFY(second.FromCache);
    QCOMPARE(second.Body, recorded.Body);
    // FromCache is the client's own word; the count shows that it did not even try the network.
    QCOMPARE(client.RequestsSent, 0);
    // Another address is not in the cache and finds no server.
    QCOMPARE(FetchNow(client, OnlineService::MusicBrainz, ReleasePathOf + u"&x"_qs).Error, FetchError::NoNetwork);
}

void OnlineClientTest::cacheOlderThanAWeekIsNotUsed()
{
    ReplayServer server;
    server.Serve(u"/ws/2/release/"_qs, RecordedReply(u"musicbrainz/release/picard-eval_release_4fdf1514.json"_qs));
    QTemporaryDir cache;
    OnlineClient client(ServicesAt(server.Address()), cache.path());
    QVERIFY(FetchNow(client, OnlineService::MusicBrainz, ReleasePathOf).Ok());
    // A second view of the client's cache folder, used to find the file in which the reply was
    // kept.
    const ReplyCache replies(cache.path());
    const QString kept = replies.FileOf(client.UrlOf(OnlineService::MusicBrainz, ReleasePathOf));
    QVERIFY(QFile::exists(kept));

    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Find takes the present time as an argument, so age can be tested without waiting: six days
    // on the reply is found, eight days on it is not.
    QVERIFY(replies.Find(client.UrlOf(OnlineService::MusicBrainz, ReleasePathOf), now.addDays(6)));
    QVERIFY(!replies.Find(client.UrlOf(OnlineService::MusicBrainz, ReleasePathOf), now.addDays(8)));

    // Eight days old on the disk: asked again, and the new reply is kept in its place.
    QFile file(kept);
    // setFileTime needs an open file, and ReadWrite opens it without emptying it as WriteOnly
    // would.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(now.addDays(-8), QFileDevice::FileModificationTime));
    file.close();
    const FetchResult again = FetchNow(client, OnlineService::MusicBrainz, ReleasePathOf);
    QVERIFY(again.Ok());
    QVERIFY(!again.FromCache);
    QCOMPARE(server.Seen.size(), std::size_t(2));
    // The file was set back 691200 seconds, so under 60 means it was written anew. The difference
    // may be negative, as "now" was taken before the second fetch.
    QVERIFY(QFileInfo(kept).lastModified().secsTo(now) < 60);
}

void OnlineClientTest::cancel()
{
    ServedReply silent;
    silent.How = ServedReply::Way::Silent;
    ReplayServer server;
    server.Serve(u"/"_qs, silent);
    QTemporaryDir cache;
    // With 60 seconds allowed, the time limit cannot end the silent request first, so Cancelled
    // can only come from CancelAll().
    OnlineClient client(ServicesAt(server.Address(), 60), cache.path());
    std::vector<FetchError> errors;
    // One under way, one waiting for its turn.
    client.Fetch(OnlineService::MusicBrainz, u"/ws/2/a"_qs, nullptr, [&](const FetchResult& r) { errors.push_back(r.Error); });
    client.Fetch(OnlineService::MusicBrainz, u"/ws/2/b"_qs, nullptr, [&](const FetchResult& r) { errors.push_back(r.Error); });
    // Waits until the first request has reached the server. The second is still held back by the
    // one-a-second rate, so both states are cancelled at once.
    QTRY_COMPARE(server.Seen.size(), std::size_t(1));
    QVERIFY(client.Busy());
    client.CancelAll();
    // The cancelled requests still get their answers, one each, and the wait lets the event loop
    // deliver them.
    QTRY_COMPARE(errors.size(), std::size_t(2));
    QCOMPARE(errors, (std::vector<FetchError>{FetchError::Cancelled, FetchError::Cancelled}));
    QVERIFY(!client.Busy());
    QCOMPARE(FetchErrorText(FetchResult{FetchError::Cancelled, 0, {}, 0, false, {}}), u"中止しました．"_qs);
}

void OnlineClientTest::answerComesLater()
{
    ReplayServer server;
    server.Serve(u"/ws/2/release/"_qs, RecordedReply(u"musicbrainz/release/picard-eval_release_4fdf1514.json"_qs));
    QTemporaryDir cache;
    OnlineClient client(ServicesAt(server.Address()), cache.path());
    // Fills the cache, so that the next two fetches could be answered at once.
    QVERIFY(FetchNow(client, OnlineService::MusicBrainz, ReleasePathOf).Ok());
    // Even from the cache, the answer comes from the event loop, after the call returned.
    bool answered = false;
    client.Fetch(OnlineService::MusicBrainz, ReleasePathOf, nullptr, [&](const FetchResult&) { answered = true; });
    // No event loop has run since the call, so a true value here would mean the callback ran
    // inside Fetch.
    QVERIFY(!answered);
    QTRY_VERIFY(answered);
    // A context that goes away before the answer gets none.
    bool late = false;
    {
        // Destroyed at the end of the block, before the event loop runs again, so the answer is
        // still pending when its context goes.
        QObject context;
        client.Fetch(OnlineService::MusicBrainz, ReleasePathOf, &context, [&](const FetchResult&) { late = true; });
    }
    // Gives a wrongly delivered answer time to arrive; without it the check below would pass
    // without proving anything.
    QTest::qWait(50);
    QVERIFY(!late);
}

// Needs no display, but still provides the application object and event loop on which the sockets
// and timers depend.
QTEST_GUILESS_MAIN(OnlineClientTest)
#include "test_online_client.moc"
