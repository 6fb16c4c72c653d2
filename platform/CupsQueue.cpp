/*
 * Asks the print system over IPP about one queue or the default one, sends a PDF to a queue as a
 * job, and words a queue's problem for the user. Each question and each job opens a Connection of
 * its own, whose time-out flag tells a silent print system from one that answered with an error.
 * The questions return a QueueFacts, whose Kind QueueProblemText turns into a message; SendPdfJob
 * reports through its return value and reason instead.
 */
#include "platform/CupsQueue.h"

#include <QCoreApplication>
#include <cmath>
#include <cups/cups.h>

namespace {

// One connection to the print system with the time limit on every wait. The print system's
// library otherwise waits for an answer as long as the connection stays open, which is for
// ever when the scheduler hangs.
class Connection {
public:
    Connection()
    {
        // Connecting takes its limit in milliseconds, httpSetTimeout below in seconds, hence the
        // division by 1000.0.
        http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, PrintSystemTimeoutMs, nullptr);
        if (http_)
            httpSetTimeout(http_, PrintSystemTimeoutMs / 1000.0, GiveUp, this);
    }
    ~Connection()
    {
        if (http_)
            httpClose(http_);
    }
    // The library holds this object's address for GiveUp, and the destructor closes http_; a copy
    // would close the same connection twice.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    http_t* Http() const { return http_; }
    bool TimedOut() const { return timedOut_; }

private:
    // Called by the library when a wait has run out. Returning 0 ends the wait; any other value
    // would start it again. The flag is never reset, so it speaks for the whole life of the
    // connection.
    static int GiveUp(http_t*, void* self)
    {
        static_cast<Connection*>(self)->timedOut_ = true;
        return 0;
    }

    http_t* http_ = nullptr;
    bool timedOut_ = false;
};

// The library keeps only its latest error, per thread, so this must be read before another request
// replaces it.
QString LastError()
{
    return QString::fromUtf8(cupsLastErrorString());
}

QByteArray QueueUri(const QString& queue)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                     queue.toUtf8().constData());
    return QByteArray(uri);
}

// The fallback also stands in for an attribute of another type, as the look-up accepts integers
// only. A custom size gives its dimensions as ranges, so ReadPapers gets its -1 for them and skips
// the entry.
int IntegerIn(ipp_t* collection, const char* name, int fallback = 0)
{
    ipp_attribute_t* attribute = ippFindAttribute(collection, name, IPP_TAG_INTEGER);
    return attribute ? ippGetInteger(attribute, 0) : fallback;
}

// media-col-database: each paper with its size and margins in hundredths of a millimetre.
// The first entry of a size stands for it; others differ by tray or type only.
void ReadPapers(ipp_t* response, QueueFacts& facts)
{
    ipp_attribute_t* database = ippFindAttribute(response, "media-col-database", IPP_TAG_BEGIN_COLLECTION);
    for (int i = 0, n = database ? ippGetCount(database) : 0; i < n; ++i) {
        ipp_t* col = ippGetCollection(database, i);
        ipp_attribute_t* sizeAttr = ippFindAttribute(col, "media-size", IPP_TAG_BEGIN_COLLECTION);
        if (!sizeAttr)
            continue;
        ipp_t* size = ippGetCollection(sizeAttr, 0);
        const int width = IntegerIn(size, "x-dimension", -1);
        const int length = IntegerIn(size, "y-dimension", -1);
        if (width <= 0 || length <= 0)
            continue;   // a range of custom sizes
        QueuePaper paper;
        // 21000 by 29700 becomes 210 by 297 mm. A margin the entry does not give counts as 0.
        paper.SizeMm = QSizeF(width / 100.0, length / 100.0);
        paper.MarginsMm = QMarginsF(IntegerIn(col, "media-left-margin") / 100.0, IntegerIn(col, "media-top-margin") / 100.0,
                                    IntegerIn(col, "media-right-margin") / 100.0, IntegerIn(col, "media-bottom-margin") / 100.0);
        if (const pwg_media_t* pwg = pwgMediaForSize(width, length))
            paper.Name = QString::fromUtf8(pwg->pwg);
        // The comparison allows FindPaper's half millimetre: after 215.9 × 279.4 mm, an entry of
        // 216 × 279 mm is dropped together with its margins.
        if (!FindPaper(facts, paper.SizeMm))
            facts.Papers.push_back(paper);
    }
    // IPP_TAG_ZERO takes a value of any type, as this attribute may come as a keyword or as a
    // name.
    if (ipp_attribute_t* media = ippFindAttribute(response, "media-default", IPP_TAG_ZERO))
        facts.DefaultPaper = QString::fromUtf8(ippGetString(media, 0, nullptr));
}

QueueFacts NoConnection(const Connection& connection)
{
    QueueFacts facts;
    facts.Kind = connection.TimedOut() ? QueueFacts::State::NoAnswer : QueueFacts::State::NoPrintSystem;
    facts.Reason = LastError();
    return facts;
}

}  // namespace

// Width and height must each match within 0.5 mm, so 297 × 210 does not find 210 × 297. The
// pointer leads into facts.Papers and may dangle once that list changes; null means no such paper.
const QueuePaper* FindPaper(const QueueFacts& facts, QSizeF sizeMm)
{
    for (const QueuePaper& paper : facts.Papers)
        if (std::abs(paper.SizeMm.width() - sizeMm.width()) <= 0.5 && std::abs(paper.SizeMm.height() - sizeMm.height()) <= 0.5)
            return &paper;
    return nullptr;
}

QueueFacts AskQueue(const QString& queue)
{
    Connection connection;
    if (!connection.Http())
        return NoConnection(connection);
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, QueueUri(queue).constData());
    // Printers send media-col-database only when it is asked for by name, so it has to stay in
    // this list for ReadPapers to find any paper.
    static const char* const wanted[] = {"printer-state", "printer-state-message", "printer-is-accepting-jobs",
                                         "media-col-database", "media-default"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", sizeof wanted / sizeof *wanted,
                  nullptr, wanted);
    // cupsDoRequest frees the request whatever the outcome; only the response is left to delete,
    // on every way out.
    ipp_t* response = cupsDoRequest(connection.Http(), request, "/");
    QueueFacts facts;
    facts.Reason = LastError();
    // The time-out is judged first, since it leaves an error status too and would otherwise pass
    // for another failure.
    if (connection.TimedOut()) {
        ippDelete(response);
        facts.Kind = QueueFacts::State::NoAnswer;
        return facts;
    }
    const ipp_status_t status = cupsLastError();
    // This status lies above the success range as well, so it must be picked out before the
    // general test below.
    if (status == IPP_STATUS_ERROR_NOT_FOUND) {
        ippDelete(response);
        facts.Kind = QueueFacts::State::NoSuchQueue;
        return facts;
    }
    // The success statuses run up to IPP_STATUS_OK_EVENTS_COMPLETE, so an answer with ignored
    // attributes still counts.
    if (!response || status > IPP_STATUS_OK_EVENTS_COMPLETE) {
        ippDelete(response);
        facts.Kind = response ? QueueFacts::State::Failed : QueueFacts::State::NoPrintSystem;
        return facts;
    }
    ipp_attribute_t* accepting = ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    ipp_attribute_t* state = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM);
    ipp_attribute_t* message = ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT);
    // From here Reason is the printer's own message, no longer the library's text, and empty when
    // the printer sends none.
    facts.Reason = message ? QString::fromUtf8(ippGetString(message, 0, nullptr)) : QString();
    // A queue that is both stopped and rejecting is reported as Rejecting. One that leaves out
    // both attributes counts as Ready.
    if (accepting && !ippGetBoolean(accepting, 0))
        facts.Kind = QueueFacts::State::Rejecting;
    else if (state && ippGetInteger(state, 0) == IPP_PSTATE_STOPPED)
        facts.Kind = QueueFacts::State::Stopped;
    else
        facts.Kind = QueueFacts::State::Ready;
    ReadPapers(response, facts);
    ippDelete(response);
    return facts;
}

// defaultQueue may be null. It is written only when an answer came, and is then empty if there is
// no default; after a failure it keeps its old value.
QueueFacts AskPrintSystem(QString* defaultQueue)
{
    Connection connection;
    if (!connection.Http())
        return NoConnection(connection);
    ipp_t* response = cupsDoRequest(connection.Http(), ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    QueueFacts facts;
    facts.Reason = LastError();
    if (connection.TimedOut()) {
        facts.Kind = QueueFacts::State::NoAnswer;
    } else if (!response) {
        facts.Kind = QueueFacts::State::NoPrintSystem;
    } else {
        // No default is an answer too: the system runs.
        facts.Kind = QueueFacts::State::Ready;
        ipp_attribute_t* name = ippFindAttribute(response, "printer-name", IPP_TAG_NAME);
        if (defaultQueue)
            *defaultQueue = name ? QString::fromUtf8(ippGetString(name, 0, nullptr)) : QString();
    }
    ippDelete(response);
    return facts;
}

// Creates the job, opens its one document, writes the data and finishes, in the order the library
// requires. reason must not be null and is written only on failure.
bool SendPdfJob(const QString& queue, const QByteArray& pdf, const QString& title, const JobOptionList& options,
                QString* reason)
{
    Connection connection;
    // A time-out outranks the library's text, and the fallback serves only when the library has
    // none.
    const auto failed = [&](const QString& fallback) {
        *reason = connection.TimedOut()
                      ? QCoreApplication::translate("CupsQueue", "印刷システムが %1 秒のうちに応答しませんでした．").arg(PrintSystemTimeoutMs / 1000)
                      : (LastError().isEmpty() ? fallback : LastError());
        return false;
    };
    if (!connection.Http())
        return failed(QCoreApplication::translate("CupsQueue", "印刷システムに接続できませんでした．"));
    cups_option_t* list = nullptr;
    int count = 0;
    // cupsAddOption may move the array as it grows, so both the count and the pointer are taken
    // anew each time.
    for (const auto& [name, value] : options)
        count = cupsAddOption(name.constData(), value.constData(), count, &list);
    const QByteArray name = queue.toUtf8();
    const int job = cupsCreateJob(connection.Http(), name.constData(), title.toUtf8().constData(), count, list);
    cupsFreeOptions(count, list);
    // Up to here no job exists and there is nothing to undo; every failure after this has a
    // created job to deal with.
    if (job <= 0)
        return failed(QString());
    bool ok = cupsStartDocument(connection.Http(), name.constData(), job, title.toUtf8().constData(), CUPS_FORMAT_PDF, 1) ==
              HTTP_STATUS_CONTINUE;
    // In pieces, so that the time limit applies to each write rather than to the whole file.
    constexpr qsizetype Piece = 64 * 1024;
    // With 150000 bytes the pieces are 65536, 65536 and 18928. The first failed write ends the
    // loop.
    for (qsizetype at = 0; ok && at < pdf.size(); at += Piece)
        ok = cupsWriteRequestData(connection.Http(), pdf.constData() + at, static_cast<size_t>(std::min(Piece, pdf.size() - at))) ==
             HTTP_STATUS_CONTINUE;
    if (!ok || cupsFinishDocument(connection.Http(), name.constData()) > IPP_STATUS_OK_EVENTS_COMPLETE) {
        // Both are taken before the cancel, which is a request of its own and could change the
        // flag and the error text.
        const bool timedOut = connection.TimedOut();
        const QString said = LastError();
        // After a time-out no cancel is sent, as it would wait on the same silent connection.
        if (!timedOut)
            cupsCancelJob2(connection.Http(), name.constData(), job, 0);
        *reason = timedOut ? QCoreApplication::translate("CupsQueue", "印刷システムが %1 秒のうちに応答しませんでした．").arg(PrintSystemTimeoutMs / 1000)
                           : said;
        return false;
    }
    return true;
}

QString QueueProblemText(const QueueFacts& facts, const QString& queue)
{
    using State = QueueFacts::State;
    switch (facts.Kind) {
    case State::Ready:
        // An empty text means the queue can print.
        return {};
    case State::NoPrintSystem:
        return QCoreApplication::translate("CupsQueue", "印刷システムに接続できません．印刷システムが動いているか確かめて下さい．");
    case State::NoAnswer:
        return QCoreApplication::translate("CupsQueue", "印刷システムが %1 秒のうちに応答しませんでした．何も印刷していません．").arg(PrintSystemTimeoutMs / 1000);
    case State::NoSuchQueue:
        return QCoreApplication::translate("CupsQueue", "プリンタ「%1」はありません．削除されたかもしれません．").arg(queue);
    case State::Rejecting:
        return QCoreApplication::translate("CupsQueue", "プリンタ「%1」は印刷を受け付けていません．何も印刷していません．").arg(queue);
    case State::Stopped:
        return QCoreApplication::translate("CupsQueue", "プリンタ「%1」は一時停止しています．再開してから印刷して下さい．何も印刷していません．").arg(queue);
    case State::Failed:
        break;
    }
    // Both values go in with one arg call, so a "%2" within a queue's name is not taken for a
    // placeholder.
    return QCoreApplication::translate("CupsQueue", "プリンタ「%1」を使えませんでした（%2）．").arg(queue, facts.Reason);
}
