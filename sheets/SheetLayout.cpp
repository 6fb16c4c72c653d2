/*
 * Walks the list once, filling positions in order and opening a page only when a label needs one.
 */
#include "sheets/SheetLayout.h"

SheetRun PlaceLabels(const QList<int>& counts, int positionCount, int start)
{
    SheetRun run;
    run.NextPosition = start;
    if (positionCount < 1 || start < 1 || start > positionCount)
        return run;
    int position = start - 1;
    for (int label = 0; label < counts.size(); ++label) {
        for (int copy = 0; copy < counts[label]; ++copy) {
            // With counts 3 and 2, four positions and start 3, page one takes indexes 2 and 3,
            // page two 0 to 2, and NextPosition becomes 4.
            if (run.Pages.isEmpty() || position == positionCount) {
                if (!run.Pages.isEmpty())
                    position = 0;
                run.Pages.append(SheetPageLayout{});
            }
            run.Pages.last().Placements.append({label, position});
            ++position;
        }
    }
    if (!run.Pages.isEmpty())
        run.NextPosition = position == positionCount ? 1 : position + 1;
    return run;
}
