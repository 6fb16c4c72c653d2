#pragma once
// The one door to the music services: every request goes through here, so that each is sent
// with the program's User-Agent, at most one a second to MusicBrainz (and to gnudb), with a
// time limit and a size limit, can be cancelled, and is answered from the cache for a week.
// Nothing blocks: each answer comes through the event loop.
#include "online/OnlineServices.h"
#include "online/ReplyCache.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <array>
#include <deque>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

enum class OnlineService { MusicBrainz, CoverArt, Gnudb };

enum class FetchError {
    None,
    NotFound,     // 404: the service knows nothing under that name
    NoNetwork,    // no connection to the server
    Timeout,
    Busy,         // 503, the service's rate limit
    Refused,      // another HTTP status
    TooLarge,
    CutShort,
    Cancelled,
};

struct FetchResult {
    FetchError Error = FetchError::None;
    int Status = 0;               // the HTTP status; 0 when none came
    QByteArray Body;
    int RetryAfterSeconds = 0;    // what a 503 asked for
    bool FromCache = false;
    QString Url;

    bool Ok() const { return Error == FetchError::None; }
};

// What the user is told about a failed request, in one sentence or two.
QString FetchErrorText(const FetchResult& result);

class OnlineClient : public QObject {
    Q_OBJECT
public:
    OnlineClient(OnlineServices services, QString cacheFolder, QObject* parent = nullptr);
    ~OnlineClient() override;

    using Done = std::function<void(const FetchResult&)>;

    // Asks the service for the path (with its query, already encoded) below its address. done
    // is called once, always later from the event loop, also for a reply from the cache.
    // context: when it is destroyed first, done is not called.
    void Fetch(OnlineService service, const QString& pathAndQuery, QObject* context, Done done);
    // Every request waiting or under way ends with Cancelled.
    void CancelAll();
    bool Busy() const;

    const OnlineServices& Services() const { return services_; }
    const QString& CacheFolder() const { return cache_.Folder(); }
    QString UrlOf(OnlineService service, const QString& pathAndQuery) const;

    // A reply beyond this many bytes is refused (a JSON reply is at most a few megabytes, a
    // cover a few hundred kilobytes).
    qint64 SizeLimit = 16 * 1024 * 1024;
    // The least time between two requests to a rate-limited service.
    int IntervalMs = 1000;
    // Requests sent to servers, not those answered from the cache.
    int RequestsSent = 0;

signals:
    // A request was sent or its answer came; the dialog shows what is going on by it.
    void ActivityChanged();

private:
    struct Pending {
        quint64 Id = 0;
        OnlineService Service = OnlineService::MusicBrainz;
        QString Url;
        QPointer<QObject> Context;
        bool HasContext = false;
        Done Callback;
    };
    struct Running {
        Pending Request;
        QNetworkReply* Reply = nullptr;
        QTimer* Watch = nullptr;
        FetchError Abort = FetchError::None;   // why the program itself ended it
    };

    void Pump();
    void Send(Pending request);
    void Finish(quint64 id);
    static void Deliver(const Pending& request, const FetchResult& result);
    static std::size_t Slot(OnlineService service) { return static_cast<std::size_t>(service); }

    OnlineServices services_;
    ReplyCache cache_;
    QNetworkAccessManager* network_;
    std::deque<Pending> waiting_;
    std::vector<Running> running_;
    QTimer pump_;
    QElapsedTimer clock_;
    std::array<qint64, 3> notBefore_{};   // per service, on clock_
    quint64 nextId_ = 1;
};
