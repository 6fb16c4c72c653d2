#pragma once
// A loopback HTTP server for the tests of the online look-ups: it answers each request from
// a table of replies (the recorded replies of the real services, read from the shared data
// folder) and notes every request with the moment it came, so a test can check what was sent
// and how often. It listens on 127.0.0.1 only.
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <functional>
#include <vector>

class QTcpServer;
class QTcpSocket;

struct ServedReply {
    enum class Way {
        Whole,      // head and body, then the connection closes
        Silent,     // the request is read and never answered
        CutShort,   // the head names the whole length, half the body comes, then the close
        Endless,    // a body of StreamBytes zero bytes, written as the client reads
    };
    Way How = Way::Whole;
    int Status = 200;
    QByteArray Reason = "OK";
    QList<QPair<QByteArray, QByteArray>> Headers;
    QByteArray Body;
    qint64 StreamBytes = 0;
    bool DeclareLength = true;   // Endless: with a Content-Length, or ended by the close
};

struct SeenRequest {
    QByteArray Target;      // path and query as sent
    QByteArray UserAgent;
    qint64 AtMs = 0;        // on the server's clock, from its start
};

class ReplayServer : public QObject {
    Q_OBJECT
public:
    ReplayServer();
    ~ReplayServer() override;

    // "http://127.0.0.1:PORT"
    QString Address() const;
    // The reply for every request whose target (path and query, decoded) contains `part`; the
    // latest rule that matches wins. A request no rule matches gets a 500.
    void Serve(const QString& part, const ServedReply& reply);
    void Clear() { rules_.clear(); }
    // Stops listening: later requests find no server.
    void Close();

    std::vector<SeenRequest> Seen;

private:
    void Accept();
    void Answer(QTcpSocket* socket, const QByteArray& head);

    QTcpServer* server_;
    QElapsedTimer clock_;
    std::vector<std::pair<QString, ServedReply>> rules_;
};

// A file of the shared data folder beside the repository ("musicbrainz/release/…").
QString SharedDataPath(const QString& relative);
// Its bytes as a 200 reply of the type the services give; the test fails when it is missing.
ServedReply RecordedReply(const QString& relative, const QByteArray& type = "application/json; charset=utf-8");
// The recorded 404 of the web service: "not found" has this one body for every lookup.
ServedReply RecordedNotFound();
