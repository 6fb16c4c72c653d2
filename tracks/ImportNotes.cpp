/*
 * Words the notes on a list's lengths: how many are unknown, and which disc sizes the known total
 * exceeds. Both note functions only read the list and return an empty list when there is nothing
 * to tell.
 */
#include "tracks/ImportNotes.h"

#include "tracks/TrackFill.h"

#include <QCoreApplication>
#include <cmath>

namespace {

constexpr int DiscMinutes[] = {60, 74, 80};

}  // namespace

// Tracks without a length add nothing, so the sum is a lower bound when some are unknown.
double KnownSeconds(const TrackList& list)
{
    double known = 0.0;
    for (const TrackEntry& track : list.Tracks)
        if (track.Seconds)
            known += *track.Seconds;
    return known;
}

QStringList UnknownLengthsNotes(const TrackList& list, bool markUnknown)
{
    std::size_t unknown = 0;
    for (const TrackEntry& track : list.Tracks)
        if (!track.Seconds)
            ++unknown;
    if (unknown == 0)
        return {};
    QStringList notes{QCoreApplication::translate("ImportNotes", "長さの分からない曲が %1 曲あります").arg(unknown)};
    // Without a single length there is no total to mark.
    if (unknown < list.Tracks.size())
        notes << (markUnknown ? QCoreApplication::translate("ImportNotes", "時間の「+」は，その曲の長さが足されていないことを示します．")
                              : QCoreApplication::translate("ImportNotes", "時間はその曲の長さを足さずに数えた値です．"));
    return notes;
}

QStringList DiscFitNotes(const TrackList& list)
{
    // The total as the label shows it, to the nearest second.
    const QString shown = LengthText(KnownSeconds(list));
    // Reading the shown text back keeps the notes in step with the label: 4800.4 s shows as
    // "80:00" and fits 80 minutes, 4800.5 s shows as "80:01" and does not. LengthText writes no
    // hours, so there is one colon to split at.
    const qsizetype colon = shown.indexOf(u':');
    const double seconds = shown.left(colon).toDouble() * 60.0 + shown.mid(colon + 1).toDouble();
    QStringList notes;
    // A total of 75:00 is 4500 s: over 3600 and 4440 but within twice each, so the 60 and 74
    // minute discs get the LP2 note and the 80 minute disc none.
    for (const int minutes : DiscMinutes) {
        const double disc = minutes * 60.0;
        if (seconds <= disc)
            continue;
        const QString size = QString::number(minutes);
        if (seconds <= 2.0 * disc)
            notes << QCoreApplication::translate("ImportNotes", "%1分のMDに入りません（LP2 なら入ります）").arg(size);
        else if (seconds <= 4.0 * disc)
            notes << QCoreApplication::translate("ImportNotes", "%1分のMDに入りません（LP4 なら入ります）").arg(size);
        else
            notes << QCoreApplication::translate("ImportNotes", "%1分のMDに入りません（LP4 でも入りません）").arg(size);
    }
    return notes;
}
