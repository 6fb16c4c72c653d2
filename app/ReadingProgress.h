#pragma once
// The progress window of a reading done away from the window's thread: a message, a bar and
// 中止. The program's windows go on drawing and answering while the reading runs; 中止, Escape
// and the close box ask it to stop, and the window goes once the reading has ended.
#include <QDialog>
#include <atomic>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

class ReadingProgressForm : public QDialog {
    Q_OBJECT
public:
    QLabel* Message_Text = nullptr;
    QProgressBar* Progress_Bar = nullptr;
    QPushButton* Cancel_Key = nullptr;

    // Shown with each step the reading makes: done so far, and of how many.
    void ShowProgress(int done, int total);
    const std::atomic<bool>& StopAsked() const { return stop_; }

signals:
    // Each step once it is shown.
    void ProgressShown(int done, int total);

protected:
    ReadingProgressForm(QWidget* owner, const QString& title, const QString& message);
    // The message for a step of a counted reading, while no stop is asked.
    virtual QString StepText(int done, int total) const = 0;

private:
    std::atomic<bool> stop_{false};
};

// Shows a step of the reading in its window; called from the reading's thread.
using ReadingStep = std::function<void(int done, int total)>;

// Runs read on a thread of its own while the shown form answers, and hides the form when it
// has ended, after the steps still on their way to it are shown.
void ReadAwayFromWindow(ReadingProgressForm& form, const std::function<void(const ReadingStep&)>& read);
