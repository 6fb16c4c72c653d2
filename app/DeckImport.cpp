#include "app/DeckImport.h"

#include "disc/NetmdReader.h"
#include "platform/Platform.h"
#include "tracks/DiscTracks.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

std::function<DeckOpening()> DeckOpenStandIn;

DeckProgressForm::DeckProgressForm(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("DeckProgressForm"));
    setWindowTitle(tr("MDデッキから読み込み"));
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    Message_Text = new QLabel(tr("MDデッキのディスクを読んでいます…"), this);
    Message_Text->setObjectName(QStringLiteral("Message_Text"));
    Progress_Bar = new QProgressBar(this);
    Progress_Bar->setObjectName(QStringLiteral("Progress_Bar"));
    // Until the deck tells how many tracks there are, the bar only shows that work goes on.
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
        cancel_ = true;
        Cancel_Key->setEnabled(false);
        Message_Text->setText(tr("中止しています…"));
    });
    setMinimumWidth(360);
}

void DeckProgressForm::ShowProgress(int done, int total)
{
    if (total > 0) {
        Progress_Bar->setRange(0, total);
        Progress_Bar->setValue(std::min(done, total));
        if (!cancel_)
            Message_Text->setText(tr("MDデッキのディスクを読んでいます… %1 / %2 曲").arg(std::min(done, total)).arg(total));
    }
    emit ProgressShown(done);
}

// Escape and the close box stop the reading, as Cancel does; the form goes when the reading ends.
TrackReading ReadDeckForImport(QWidget* owner)
{
    DeckProgressForm form(owner);
    QObject::connect(&form, &QDialog::rejected, form.Cancel_Key, &QPushButton::click);
    form.show();

    DiscReading disc;
    QEventLoop loop;
    QPointer<DeckProgressForm> shown(&form);
    QThread* worker = QThread::create([&] {
        const DeckProgress progress = [&](int done, int total) {
            QMetaObject::invokeMethod(&form, [shown, done, total] {
                if (shown)
                    shown->ShowProgress(done, total);
            }, Qt::QueuedConnection);
            return !form.CancelAsked();
        };
        if (!DeckOpenStandIn) {
            disc = ReadConnectedDeck(progress);
            return;
        }
        DeckOpening opening = DeckOpenStandIn();
        if (opening.Transport)
            disc = ReadDeck(*opening.Transport, progress);
        else
            disc.Failure = DeckOpenMessage(opening);
    });
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    worker->wait();
    delete worker;
    // Steps still queued for the form are done before it goes.
    QCoreApplication::sendPostedEvents(&form);
    form.hide();

    if (disc.Cancelled)
        return {};
    TrackReading reading = DiscTrackReading(disc, QCoreApplication::translate("DeckImport", "MDデッキ"));
    if (!reading.Ok())
        Platform().MessageBox(reading.Failures.front().Reason, MsgButtons::Ok, 1, MsgIcon::Exclamation);
    return reading;
}
