/*
 * Serves canned HTTP replies on a local port and notes the requests it gets. Serve adds rules;
 * Accept gathers a connection's bytes until the request head is complete, and Answer records it in
 * Seen, picks a rule by the target and writes the reply in the rule's way. It all runs on Qt
 * signals, so the thread that owns the server must keep its event loop turning.
 */
#include "tests/support/ReplayServer.h"

#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>
#include <memory>

namespace {

// At most about two of these wait in a socket's buffer during an endless reply.
constexpr qint64 StreamChunk = 256 * 1024;

QByteArray HeadOf(const ServedReply& reply, qint64 length, bool declare)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.Status) + ' ' + reply.Reason + "\r\n";
    for (const auto& [name, value] : reply.Headers)
        head += name + ": " + value + "\r\n";
    // Without a declared length the client learns the body's end only from the closing connection.
    if (declare)
        head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    head += "Connection: close\r\n\r\n";
    return head;
}

}  // namespace

ReplayServer::ReplayServer() : server_(new QTcpServer(this))
{
    clock_.start();
    // Port 0 lets the system pick a free one, which Address then reads back.
    if (!server_->listen(QHostAddress::LocalHost, 0))
        qFatal("the test server cannot listen on 127.0.0.1");
    connect(server_, &QTcpServer::newConnection, this, &ReplayServer::Accept);
}

ReplayServer::~ReplayServer() = default;

QString ReplayServer::Address() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(server_->serverPort());
}

void ReplayServer::Serve(const QString& part, const ServedReply& reply)
{
    rules_.emplace_back(part, reply);
}

void ReplayServer::Close()
{
    // Ends only the listening; connections already accepted go on. Address gives port 0 from here
    // on, so it has to be read earlier.
    server_->close();
}

void ReplayServer::Accept()
{
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        socket->setParent(this);
        struct Incoming {
            QByteArray Bytes;
            bool Answered = false;
        };
        // A request can arrive in several pieces, so its bytes are kept between the readyRead
        // calls, for as long as the connection's handler lives.
        auto incoming = std::make_shared<Incoming>();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, incoming] {
            incoming->Bytes += socket->readAll();
            const qsizetype end = incoming->Bytes.indexOf("\r\n\r\n");
            // One request a connection: the replies close it.
            if (end < 0 || incoming->Answered)
                return;
            incoming->Answered = true;
            Answer(socket, incoming->Bytes.left(end));
        });
    }
}

void ReplayServer::Answer(QTcpSocket* socket, const QByteArray& head)
{
    const QList<QByteArray> lines = head.split('\n');
    SeenRequest seen;
    seen.AtMs = clock_.elapsed();
    // "GET /a HTTP/1.1" gives "/a"; value returns an empty target when the line has no second
    // word.
    const QList<QByteArray> words = lines.value(0).trimmed().split(' ');
    seen.Target = words.value(1);
    for (const QByteArray& line : lines) {
        if (line.toLower().startsWith("user-agent:"))
            seen.UserAgent = line.mid(11).trimmed();
    }
    // Noted before a rule is sought, so unanswered and unmatched requests are in the list too.
    Seen.push_back(seen);

    // Rules match the decoded target: "a b" is found in "/x?q=a%20b".
    const QString target = QUrl::fromPercentEncoding(seen.Target);
    const ServedReply* reply = nullptr;
    // Searched from the newest, so a later Serve overrides an earlier one that also matches.
    for (auto it = rules_.rbegin(); it != rules_.rend(); ++it) {
        if (target.contains(it->first)) {
            reply = &it->second;
            break;
        }
    }
    static const ServedReply unknown{ServedReply::Way::Whole, 500, "Internal Server Error", {}, "no rule", 0, true};
    if (!reply)
        reply = &unknown;

    switch (reply->How) {
    case ServedReply::Way::Silent:
        // The connection stays open without a byte, so the client has to give up by itself.
        return;
    case ServedReply::Way::Whole:
        socket->write(HeadOf(*reply, reply->Body.size(), true) + reply->Body);
        socket->disconnectFromHost();
        return;
    case ServedReply::Way::CutShort:
        // The head promises the whole body but half follows: 50 bytes of a declared 101.
        socket->write(HeadOf(*reply, reply->Body.size(), true) + reply->Body.left(reply->Body.size() / 2));
        socket->disconnectFromHost();
        return;
    case ServedReply::Way::Endless: {
        socket->write(HeadOf(*reply, reply->StreamBytes, reply->DeclareLength));
        // The handler keeps its own count and not the rule, since it runs on after this method
        // returns.
        auto left = std::make_shared<qint64>(reply->StreamBytes);
        auto more = [socket, left] {
            // A little ahead of what the client has read, never the whole body at once.
            while (*left > 0 && socket->bytesToWrite() < 2 * StreamChunk) {
                // Of 600 KiB, two full chunks go out at first and the last 88 KiB once the buffer
                // has drained a little.
                const qint64 n = std::min(*left, StreamChunk);
                socket->write(QByteArray(static_cast<qsizetype>(n), '\0'));
                *left -= n;
            }
            if (*left == 0)
                socket->disconnectFromHost();
        };
        connect(socket, &QTcpSocket::bytesWritten, socket, more);
        more();
        return;
    }
    }
}

QString SharedDataPath(const QString& relative)
{
    return QStringLiteral(KV_SHARED_DATA_DIR) + QLatin1Char('/') + relative;
}

ServedReply RecordedReply(const QString& relative, const QByteArray& type)
{
    QFile file(SharedDataPath(relative));
    // Ends the test program, so that a missing recording is not served as an empty body.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("recorded reply missing: %s", qPrintable(relative));
    ServedReply reply;
    reply.Headers = {{"Content-Type", type}};
    reply.Body = file.readAll();
    return reply;
}

ServedReply RecordedNotFound()
{
    // The file gives only the body; the status and reason are set here.
    ServedReply reply = RecordedReply(QStringLiteral("musicbrainz/error/mbus-ws2-url-404-not-found.json"));
    reply.Status = 404;
    reply.Reason = "Not Found";
    return reply;
}
