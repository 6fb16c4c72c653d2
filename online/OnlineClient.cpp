/*
 * Queues requests to the services, sends them when each service's pacing allows, and hands every
 * outcome to a callback as a FetchResult. A request goes from Fetch into waiting_, from there
 * through Pump and Send into running_, and leaves through Finish, which stores a good body in the
 * cache, delivers the result and pumps again. A body found in the cache skips both lists. Pacing
 * rests on notBefore_, the earliest next sending time per service, measured on clock_. Requests
 * are found by their Id, not by address, because running_ moves its elements as it grows and
 * shrinks.
 */
#include "online/OnlineClient.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <algorithm>

namespace {

// A Retry-After beyond an hour is no longer a rate limit a person waits for.
constexpr int MaxRetryAfterSeconds = 3600;

// Seconds are tried first, then a date; text that is neither gives 0, which callers take as "no
// time named". "120" gives 120, "7200" is held to 3600, and a negative number or a date already
// past gives 0.
int RetryAfterOf(const QByteArray& header)
{
    const QByteArray text = header.trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const int seconds = text.toInt(&ok);
    if (ok)
        return std::clamp(seconds, 0, MaxRetryAfterSeconds);
    // The other form is an HTTP date: "Fri, 31 Dec 2027 23:59:59 GMT".
    const QDateTime at = QLocale::c().toDateTime(QString::fromLatin1(text), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"));
    if (!at.isValid())
        return 0;
    // GMT is only literal text in the pattern, so the parsed time counts as local. Its date and
    // clock time are taken over unchanged as UTC; otherwise the wait would be off by the local
    // time zone.
    const QDateTime utc(at.date(), at.time(), Qt::UTC);
    return std::clamp(static_cast<int>(QDateTime::currentDateTimeUtc().secsTo(utc)), 0, MaxRetryAfterSeconds);
}

// MusicBrainz and gnudb are both paced, but each has its own slot in notBefore_, so neither holds
// the other back.
bool IsRateLimited(OnlineService service)
{
    // The Cover Art Archive serves pictures from a file store that asks for no pause.
    return service != OnlineService::CoverArt;
}

}  // namespace

QString FetchErrorText(const FetchResult& result)
{
    switch (result.Error) {
    case FetchError::None:
        return QString();
    case FetchError::NotFound:
        return QCoreApplication::translate("OnlineClient", "見つかりませんでした．");
    case FetchError::NoNetwork:
        return QCoreApplication::translate("OnlineClient", "サーバーに接続できませんでした．ネットワークの接続を確かめて下さい．");
    case FetchError::Timeout:
        return QCoreApplication::translate("OnlineClient", "サーバーが時間内に応えませんでした．しばらくしてからもう一度お試し下さい．");
    case FetchError::Busy:
        if (result.RetryAfterSeconds > 0)
            return QCoreApplication::translate("OnlineClient", "サーバーが混み合っていて断られました．%1 秒ほど待ってからもう一度お試し下さい．")
                .arg(result.RetryAfterSeconds);
        return QCoreApplication::translate("OnlineClient", "サーバーが混み合っていて断られました．しばらくしてからもう一度お試し下さい．");
    case FetchError::Refused:
        return QCoreApplication::translate("OnlineClient", "サーバーが要求を断りました（HTTP %1）．").arg(result.Status);
    case FetchError::TooLarge:
        return QCoreApplication::translate("OnlineClient", "サーバーの返事が大きすぎるため，読むのをやめました．");
    case FetchError::CutShort:
        return QCoreApplication::translate("OnlineClient", "サーバーの返事が途中で切れました．もう一度お試し下さい．");
    case FetchError::Cancelled:
        return QCoreApplication::translate("OnlineClient", "中止しました．");
    }
    return QString();
}

OnlineClient::OnlineClient(OnlineServices services, QString cacheFolder, QObject* parent)
    : QObject(parent), services_(std::move(services)), cache_(std::move(cacheFolder)), network_(new QNetworkAccessManager(this))
{
    // The program keeps its own cache; the network module's would keep nothing across runs.
    network_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    // Single shot, because each Pump works out anew whether and when it has to run again.
    pump_.setSingleShot(true);
    connect(&pump_, &QTimer::timeout, this, &OnlineClient::Pump);
    clock_.start();
    // The first request goes at once.
    notBefore_.fill(-1000000);
}

OnlineClient::~OnlineClient()
{
    // Callbacks are not called from a client that goes away: its owner is going too.
    waiting_.clear();
    // Disconnecting comes before abort(), which can emit finished at once: Finish would then erase
    // from running_ in the middle of this loop and call the callbacks.
    for (Running& running : running_) {
        running.Reply->disconnect(this);
        running.Reply->abort();
        running.Reply->deleteLater();
    }
}

// The two parts are simply joined: no slash is added and nothing is encoded, so the path has to
// fit the end of the base address.
QString OnlineClient::UrlOf(OnlineService service, const QString& pathAndQuery) const
{
    const QString& base = service == OnlineService::MusicBrainz ? services_.MusicBrainz
                          : service == OnlineService::CoverArt  ? services_.CoverArt
                                                                : services_.Gnudb;
    return base + pathAndQuery;
}

bool OnlineClient::Busy() const
{
    return !waiting_.empty() || !running_.empty();
}

void OnlineClient::Fetch(OnlineService service, const QString& pathAndQuery, QObject* context, Done done)
{
    Pending request;
    request.Id = nextId_++;
    request.Service = service;
    request.Url = UrlOf(service, pathAndQuery);
    request.Context = context;
    // A QPointer is null both when no context was given and when the context has been destroyed.
    // This flag tells the two apart: only the second silences the callback.
    request.HasContext = context != nullptr;
    request.Callback = std::move(done);

    if (std::optional<QByteArray> kept = cache_.Find(request.Url)) {
        FetchResult result;
        result.Status = 200;
        result.Body = std::move(*kept);
        result.FromCache = true;
        result.Url = request.Url;
        // Delivery waits for the event loop, so done does not run before Fetch has returned. The
        // request is in neither list, so Busy does not count it.
        QTimer::singleShot(0, this, [request, result] { Deliver(request, result); });
        return;
    }
    waiting_.push_back(std::move(request));
    Pump();
    emit ActivityChanged();
}

// Walks the whole queue, not just its head, so a cover request passes a MusicBrainz request that
// has to wait. Requests to the same limited service keep their order, since one that is held back
// holds those behind it too. Example with an interval of 1000: a request sent at 5000 sets the
// gate to 6000; if it finishes at 5300, the next one is due in 700 ms.
void OnlineClient::Pump()
{
    const qint64 now = clock_.elapsed();
    qint64 wait = -1;
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        if (it->HasContext && !it->Context) {
            it = waiting_.erase(it);
            continue;
        }
        const OnlineService service = it->Service;
        if (IsRateLimited(service)) {
            // One request at a time to a limited service, and a pause between two.
            const bool underWay = std::any_of(running_.begin(), running_.end(),
                                              [&](const Running& r) { return r.Request.Service == service; });
            const qint64 gate = notBefore_[Slot(service)];
            // While a request is under way no timer is needed, because Finish pumps again.
            // Otherwise the shortest wait over the services sets the timer.
            if (underWay || gate > now) {
                if (!underWay)
                    wait = wait < 0 ? gate - now : std::min(wait, gate - now);
                ++it;
                continue;
            }
            notBefore_[Slot(service)] = now + IntervalMs;
        }
        Pending request = std::move(*it);
        it = waiting_.erase(it);
        Send(std::move(request));
    }
    if (wait > 0)
        pump_.start(static_cast<int>(std::min<qint64>(wait, 24 * 3600 * 1000)));
}

void OnlineClient::Send(Pending request)
{
    QNetworkRequest http{QUrl(request.Url)};
    http.setHeader(QNetworkRequest::UserAgentHeader, OnlineUserAgent());
    http.setRawHeader("Accept", request.Service == OnlineService::MusicBrainz ? "application/json" : "*/*");
    QNetworkReply* reply = network_->get(http);
    ++RequestsSent;
    const quint64 id = request.Id;

    Running running;
    running.Request = std::move(request);
    running.Reply = reply;
    running.Watch = new QTimer(reply);
    running.Watch->setSingleShot(true);
    running.Watch->setInterval(services_.TimeoutSeconds * 1000);
    running_.push_back(std::move(running));

    // The reason is noted before abort(), since Finish may run inside that call and reads it. The
    // first reason stands. The return is needed as well: Finish erases from running_, which ends
    // the validity of the loop.
    auto abortFor = [this, id](FetchError why) {
        for (Running& r : running_) {
            if (r.Request.Id == id && r.Abort == FetchError::None) {
                r.Abort = why;
                r.Reply->abort();
                return;
            }
        }
    };
    QTimer* watch = running_.back().Watch;
    // The timer belongs to the reply and may outlive the entry in running_ for a moment; a late
    // timeout then finds no such Id and does nothing.
    connect(watch, &QTimer::timeout, this, [abortFor] { abortFor(FetchError::Timeout); });
    // The time limit counts from the last byte that came: a slow but steady reply is no
    // dead server.
    connect(reply, &QNetworkReply::downloadProgress, this, [this, watch, abortFor](qint64 received, qint64) {
        watch->start();
        if (received > SizeLimit)
            abortFor(FetchError::TooLarge);
    });
    // An announced length over the limit ends the request before its body is loaded; the progress
    // check above covers replies that announce none.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply, abortFor] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > SizeLimit)
            abortFor(FetchError::TooLarge);
    });
    connect(reply, &QNetworkReply::finished, this, [this, id] { Finish(id); });
    watch->start();
}

void OnlineClient::Finish(quint64 id)
{
    const auto found = std::find_if(running_.begin(), running_.end(), [&](const Running& r) { return r.Request.Id == id; });
    if (found == running_.end())
        return;
    // The entry leaves running_ before the callback is called, so the callback may start or cancel
    // requests without meeting this one.
    Running running = std::move(*found);
    running_.erase(found);
    QNetworkReply* reply = running.Reply;
    reply->disconnect(this);
    reply->deleteLater();

    FetchResult result;
    result.Url = running.Request.Url;
    result.Status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    // The order of the tests matters. An abort by the program comes first, because the status may
    // already be 200 by then. 404, 503 and 429 must be picked out before the general test for 300
    // and above. A status of 0 means no head came, and only then does the network error decide.
    if (running.Abort != FetchError::None) {
        result.Error = running.Abort;
    } else if (result.Status == 404) {
        result.Error = FetchError::NotFound;
    } else if (result.Status == 503 || result.Status == 429) {
        result.Error = FetchError::Busy;
        result.RetryAfterSeconds = RetryAfterOf(reply->rawHeader("Retry-After"));
        // What the service asked holds for every request that follows, not only this one.
        if (IsRateLimited(running.Request.Service)) {
            // The later time wins, so a short Retry-After cannot shorten the normal pause: with a
            // gate at 6000, a refusal at 5200 asking for 5 seconds moves it to 10200.
            qint64& gate = notBefore_[Slot(running.Request.Service)];
            gate = std::max(gate, clock_.elapsed() + result.RetryAfterSeconds * 1000LL);
        }
    } else if (result.Status >= 300) {
        result.Error = FetchError::Refused;
    } else if (error == QNetworkReply::NoError && result.Status >= 200) {
        result.Body = reply->readAll();
        if (result.Body.size() > SizeLimit) {
            result.Error = FetchError::TooLarge;
            result.Body.clear();
        } else {
            cache_.Store(result.Url, result.Body);
        }
    } else if (result.Status >= 200) {
        // The head came, the rest did not.
        result.Error = FetchError::CutShort;
    } else if (error == QNetworkReply::TimeoutError) {
        result.Error = FetchError::Timeout;
    } else if (error == QNetworkReply::OperationCanceledError) {
        result.Error = FetchError::Cancelled;
    } else {
        result.Error = FetchError::NoNetwork;
    }
    Deliver(running.Request, result);
    Pump();
    emit ActivityChanged();
}

// The context is checked at the last moment, as it may have been destroyed while the request was
// under way.
void OnlineClient::Deliver(const Pending& request, const FetchResult& result)
{
    if (request.HasContext && !request.Context)
        return;
    if (request.Callback)
        request.Callback(result);
}

void OnlineClient::CancelAll()
{
    // The queue is emptied first, because each abort below can lead to Finish and its Pump, which
    // would send the waiting requests. Requests that callbacks add meanwhile are in neither this
    // copy nor ids, so they are not cancelled.
    std::deque<Pending> waiting;
    waiting.swap(waiting_);
    std::vector<quint64> ids;
    for (const Running& running : running_)
        ids.push_back(running.Request.Id);
    for (quint64 id : ids) {
        // Each Id is looked up afresh and the loop left after abort(), since Finish may have
        // changed running_ by then.
        for (Running& running : running_) {
            if (running.Request.Id == id && running.Abort == FetchError::None) {
                running.Abort = FetchError::Cancelled;
                running.Reply->abort();
                break;
            }
        }
    }
    FetchResult cancelled;
    cancelled.Error = FetchError::Cancelled;
    for (const Pending& request : waiting) {
        cancelled.Url = request.Url;
        Deliver(request, cancelled);
    }
    emit ActivityChanged();
}
