#pragma once
// The print system, asked directly and within a time limit: whether it runs, whether a queue
// is there and takes jobs, which papers the queue has with their printable areas, and the
// sending of one finished document with the options that fix where it lands. Every request
// gives up after PrintSystemTimeoutMs, so a print system that hangs never holds the program.
#include <QByteArray>
#include <QList>
#include <QMarginsF>
#include <QPair>
#include <QSizeF>
#include <QString>
#include <vector>

inline constexpr int PrintSystemTimeoutMs = 10000;

struct QueuePaper {
    QString Name;        // the print system's own name of the paper ("iso_a4_210x297mm")
    QSizeF SizeMm;
    QMarginsF MarginsMm; // the unprintable edge on each side
};

struct QueueFacts {
    enum class State {
        Ready,          // there, taking jobs and printing them
        NoPrintSystem,  // nothing answers at the print system's address
        NoAnswer,       // it took the connection but said nothing within the time limit
        NoSuchQueue,
        Rejecting,      // there, but not accepting jobs
        Stopped,        // there and taking jobs, but held: nothing prints until it is resumed
        Failed,         // another refusal; Reason says which
    };
    State Kind = State::Failed;
    QString Reason;      // what the print system said, as it said it
    std::vector<QueuePaper> Papers;
    QString DefaultPaper;
};

// The queue's state and papers.
QueueFacts AskQueue(const QString& queue);
// Whether the print system answers at all, and its default queue (empty when it has none).
QueueFacts AskPrintSystem(QString* defaultQueue);

// The paper of that size among the queue's, within half a millimetre; null when it has none.
const QueuePaper* FindPaper(const QueueFacts& facts, QSizeF sizeMm);

using JobOptionList = QList<QPair<QByteArray, QByteArray>>;

// Sends the PDF as one job. False, with the print system's reason, when it was not taken.
bool SendPdfJob(const QString& queue, const QByteArray& pdf, const QString& title, const JobOptionList& options,
                QString* reason);

// What to tell the user about a queue that is not ready, naming it; empty when it is ready.
QString QueueProblemText(const QueueFacts& facts, const QString& queue);
