#pragma once
// "Done, or why not": what a step that can fail gives back, in place of a bool beside a
// reason written through a pointer. A failed step carries the reason the user reads, in the
// user's language; the caller decides whether it is shown, and how.
#include <QString>
#include <utility>

class [[nodiscard]] Result {
public:
    // Done.
    Result() = default;
    static Result Done() { return {}; }
    // Not done, and why. A reason may be empty where the step knows none.
    static Result Failed(QString reason)
    {
        Result failed;
        failed.ok_ = false;
        failed.reason_ = std::move(reason);
        return failed;
    }

    bool Ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    // Empty when done.
    const QString& Reason() const { return reason_; }

private:
    bool ok_ = true;
    QString reason_;
};
