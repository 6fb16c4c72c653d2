/*
 * Reads a deck's disc behind a progress window and turns the result into a TrackReading.
 * ReadDeckForImport runs the read through ReadAwayFromWindow, and the progress callback passes
 * counts to the form and carries its stop request back. The outcome lands in one DiscReading,
 * which is judged only after that call.
 */
#include "app/DeckImport.h"

#include "disc/NetmdReader.h"
#include "platform/Platform.h"
#include "tracks/DiscTracks.h"

#include <QCoreApplication>
#include <algorithm>

std::function<DeckOpening()> DeckOpenStandIn;

DeckProgressForm::DeckProgressForm(QWidget* owner)
    : ReadingProgressForm(owner, tr("MDデッキから読み込み"), tr("MDデッキのディスクを読んでいます…"))
{
    setObjectName(QStringLiteral("DeckProgressForm"));
}

QString DeckProgressForm::StepText(int done, int total) const
{
    // The count shown is held at the total: done 13 of 12 reads 12 / 12.
    return tr("MDデッキのディスクを読んでいます… %1 / %2 曲").arg(std::min(done, total)).arg(total);
}

TrackReading ReadDeckForImport(QWidget* owner)
{
    DeckProgressForm form(owner);
    form.show();

    DiscReading disc;
    ReadAwayFromWindow(form, [&](const ReadingStep& step) {
        const DeckProgress progress = [&](int done, int total) {
            step(done, total);
            return !form.StopAsked();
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

    if (disc.Cancelled)
        return {};
    TrackReading reading = DiscTrackReading(disc, QCoreApplication::translate("DeckImport", "MDデッキ"));
    // Only the first failure is shown; front() relies on a failed reading holding at least one.
    if (!reading.Ok())
        Platform().MessageBox(reading.Failures.front().Reason, MsgButtons::Ok, 1, MsgIcon::Exclamation);
    return reading;
}
