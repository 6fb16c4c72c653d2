/*
 * Deals labels out to sheet positions, one copy at a time. FreePositions picks a position for each
 * part of a copy, and PlaceLabelParts records the picks and goes on to a new sheet when a copy
 * finds no room. PlaceLabels is the same run with one-part labels on positions of a single kind.
 */
#include "sheets/SheetLayout.h"

#include <algorithm>

namespace {

// Each part on the first free position of its kind; nothing when one of them finds none.
QList<int> FreePositions(const QList<LabelKind>& parts, const QList<LabelKind>& positions, const std::vector<bool>& used)
{
    QList<int> found;
    // Marks go on a copy, so two parts of one kind get different positions and a failed search
    // leaves the caller's sheet as it was.
    std::vector<bool> taken = used;
    for (const LabelKind kind : parts) {
        int at = -1;
        for (qsizetype i = 0; i < positions.size() && at < 0; ++i) {
            if (!taken[static_cast<std::size_t>(i)] && positions[i] == kind)
                at = static_cast<int>(i);
        }
        if (at < 0)
            return {};
        taken[static_cast<std::size_t>(at)] = true;
        found.append(at);
    }
    return found;
}

}  // namespace

SheetRun PlaceLabels(const QList<int>& counts, int positionCount, int start)
{
    QList<SheetLabelParts> labels;
    for (const int count : counts)
        labels.append({count, {LabelKind::Any}});
    return PlaceLabelParts(labels, QList<LabelKind>(std::max(0, positionCount), LabelKind::Any), start);
}

SheetRun PlaceLabelParts(const QList<SheetLabelParts>& labels, const QList<LabelKind>& positions, int start)
{
    SheetRun run;
    run.NextPosition = start;
    const auto count = static_cast<int>(positions.size());
    if (count < 1 || start < 1 || start > count)
        return run;
    // The positions before the start are used already on the first sheet.
    std::vector<bool> used(static_cast<std::size_t>(count), false);
    for (int i = 0; i < start - 1; ++i)
        used[static_cast<std::size_t>(i)] = true;
    // fresh: nothing is used on the sheet in hand; open: it has a page in the run.
    bool fresh = start == 1;
    bool open = false;
    for (qsizetype label = 0; label < labels.size(); ++label) {
        // An empty answer from FreePositions means no room, so a label without parts is skipped
        // before it can end the sheet in hand.
        if (labels[label].Parts.isEmpty())
            continue;
        for (int copy = 0; copy < labels[label].Count; ++copy) {
            QList<int> found = FreePositions(labels[label].Parts, positions, used);
            if (found.isEmpty() && !fresh) {
                used.assign(used.size(), false);
                fresh = true;
                open = false;
                found = FreePositions(labels[label].Parts, positions, used);
            }
            if (found.isEmpty())
                break;
            // A page is added only once a copy has found its positions, so a run has no empty
            // page.
            if (!open) {
                run.Pages.append(SheetPageLayout{});
                open = true;
            }
            fresh = false;
            for (qsizetype part = 0; part < found.size(); ++part) {
                used[static_cast<std::size_t>(found[part])] = true;
                run.Pages.last().Placements.append({static_cast<int>(label), found[part], static_cast<int>(part)});
            }
        }
    }
    // With 12 positions, start 11 and three one-part copies, the copies take 11, 12 and, on a
    // second sheet, 1, so the next start is 2.
    if (!run.Pages.isEmpty()) {
        int last = 0;
        for (const SheetPlacement& p : run.Pages.last().Placements)
            last = std::max(last, p.Position + 1);
        run.NextPosition = last == count ? 1 : last + 1;
    }
    return run;
}
