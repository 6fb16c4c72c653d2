#include "app/ImportProgress.h"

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

std::function<void(ImportProgressForm&, int, int)> ImportProgressForm::StepWatcher;

ImportProgressForm::ImportProgressForm(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("ImportProgressForm"));
    setWindowTitle(tr("曲目の読み込み"));
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    Message_Text = new QLabel(tr("ファイルを読んでいます…"), this);
    Message_Text->setObjectName(QStringLiteral("Message_Text"));
    Progress_Bar = new QProgressBar(this);
    Progress_Bar->setObjectName(QStringLiteral("Progress_Bar"));
    // Until the files are counted, the bar only shows that work goes on.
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
    setMinimumWidth(360);
}

void ImportProgressForm::ShowProgress(int done, int total)
{
    if (total > 0) {
        Progress_Bar->setRange(0, total);
        Progress_Bar->setValue(std::min(done, total));
        if (!stop_) {
            // After the last file the picture beside them is looked for.
            Message_Text->setText(done < total ? tr("ファイルを読んでいます… %1 / %2").arg(done).arg(total)
                                               : tr("ジャケット画像を探しています…"));
        }
    }
    if (StepWatcher)
        StepWatcher(*this, done, total);
}

std::optional<ImportReading> ReadImportSources(QWidget* owner, const QStringList& sources)
{
    const TrackReadersLoad readers = LoadTrackReaders();
    if (!readers.Entry) {
        ImportReading failed;
        failed.Reading.Failures.push_back({readers.Path, readers.Reason});
        return failed;
    }

    // Escape and the close box stop the reading, as 中止 does; the form goes when it has ended.
    ImportProgressForm form(owner);
    QObject::connect(&form, &QDialog::rejected, form.Cancel_Key, &QPushButton::click);
    form.show();
    if (ImportProgressForm::StepWatcher)
        ImportProgressForm::StepWatcher(form, -1, 0);

    ImportReading read;
    QEventLoop loop;
    QPointer<ImportProgressForm> shown(&form);
    QThread* worker = QThread::create([&] {
        ReadControl control;
        control.Stop = &form.StopAsked();
        control.Progress = [&form, shown](int done, int total) {
            QMetaObject::invokeMethod(&form, [shown, done, total] {
                if (shown)
                    shown->ShowProgress(done, total);
            }, Qt::QueuedConnection);
        };
        read = readers.Entry->Read(sources, &control);
    });
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    worker->wait();
    delete worker;
    // Steps still queued for the form are shown before it goes.
    QCoreApplication::sendPostedEvents(&form);
    form.hide();

    if (read.Stopped || form.StopAsked())
        return std::nullopt;
    return read;
}
