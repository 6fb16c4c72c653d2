#pragma once
// An output file written beside its final place and moved there only once it is complete,
// so that a failed or interrupted write never leaves a damaged file where a good one stood.
#include <QString>

class PendingOutput {
public:
    explicit PendingOutput(const QString& target);
    ~PendingOutput();   // removes the unfinished file unless it was committed
    PendingOutput(const PendingOutput&) = delete;
    PendingOutput& operator=(const PendingOutput&) = delete;

    // Creates the empty file to write; false, with the reason, when the folder takes none.
    bool Prepare(QString* reason);
    // The file to write into. It keeps the target's ending, since some writers go by it.
    const QString& WorkPath() const { return work_; }
    // Puts the finished file in the target's place, with the permissions a new file would
    // get (or those of the file it replaces).
    bool Commit(QString* reason);

private:
    QString target_;
    QString work_;
    bool committed_ = false;
};
