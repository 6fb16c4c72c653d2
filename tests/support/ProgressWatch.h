#pragma once
// Watches the progress windows of one kind that readings show while it lives: the step is
// called with -1 once a window is shown, then with each step it shows (ProgressShown).
#include "app/ReadingProgress.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <functional>

template <typename Form>
class ProgressWatch : public QObject {
public:
    using Step = std::function<void(Form&, int done, int total)>;
    explicit ProgressWatch(Step step) : step_(std::move(step)) { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* form = event->type() == QEvent::Show && !event->spontaneous() ? qobject_cast<Form*>(watched) : nullptr;
        if (form && !seen_.contains(form)) {
            seen_ << form;
            connect(form, &ReadingProgressForm::ProgressShown, this, [this, form](int done, int total) { step_(*form, done, total); });
            step_(*form, -1, 0);
        }
        return false;
    }

private:
    Step step_;
    QList<QPointer<Form>> seen_;
};
