/*
 * Keeps a progress window drawing and answering while a reading runs on a worker thread.
 * ReadAwayFromWindow holds its caller in a local event loop until the reading ends. Steps cross to
 * the form as queued calls of ShowProgress, and a stop crosses the other way through the atomic
 * stop_, which the reading itself must look at.
 */
#include "app/ReadingProgress.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>

ReadingProgressForm::ReadingProgressForm(QWidget* owner, const QString& title, const QString& message) : QDialog(owner)
{
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    Message_Text = new QLabel(message, this);
    Message_Text->setObjectName(QStringLiteral("Message_Text"));
    Progress_Bar = new QProgressBar(this);
    Progress_Bar->setObjectName(QStringLiteral("Progress_Bar"));
    // Until the reading knows how much there is, the bar only shows that work goes on.
    Progress_Bar->setRange(0, 0);
    Cancel_Key = new QPushButton(tr("中止"), this);
    Cancel_Key->setObjectName(QStringLiteral("Cancel_Key"));
    auto* keys = new QHBoxLayout;
    keys->addStretch();
    keys->addWidget(Cancel_Key);
    layout->addWidget(Message_Text);
    layout->addWidget(Progress_Bar);
    layout->addLayout(keys);
    connect(Cancel_Key, &QPushButton::clicked, this, [this] {
        stop_ = true;
        Cancel_Key->setEnabled(false);
        Message_Text->setText(tr("中止しています…"));
    });
    // Escape and the close box stop the reading, as 中止 does.
    connect(this, &QDialog::rejected, Cancel_Key, &QPushButton::click);
    setMinimumWidth(360);
}

// A total of 0 or less leaves the bar as it is. done is cut to total because the bar ignores a
// value past its range: 12 of 10 fills it.
void ReadingProgressForm::ShowProgress(int done, int total)
{
    if (total > 0) {
        Progress_Bar->setRange(0, total);
        Progress_Bar->setValue(std::min(done, total));
        if (!stop_)
            Message_Text->setText(StepText(done, total));
    }
    emit ProgressShown(done, total);
}

void ReadAwayFromWindow(ReadingProgressForm& form, const std::function<void(const ReadingStep&)>& read)
{
    QEventLoop loop;
    QPointer<ReadingProgressForm> shown(&form);
    const ReadingStep step = [&form, shown](int done, int total) {
        QMetaObject::invokeMethod(&form, [shown, done, total] {
            if (shown)
                shown->ShowProgress(done, total);
        }, Qt::QueuedConnection);
    };
    QThread* worker = QThread::create([&] { read(step); });
    // The quit is queued to this thread, so a reading that ends before exec starts still ends the
    // loop.
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    // finished comes shortly before the thread has ended, and a QThread must not be deleted while
    // it runs.
    worker->wait();
    delete worker;
    // Steps still queued for the form are shown before it goes.
    QCoreApplication::sendPostedEvents(&form);
    form.hide();
}
