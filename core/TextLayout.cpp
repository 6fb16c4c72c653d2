/*
 * Sorts out the texts that need no fitting, then lays out the rest as a table or as wrapped rows,
 * depending on the box's flow. Both layouts go through one store shared by all calls, keyed by
 * every argument, and a TextGauge is built only inside the callback given to that store.
 */
#include "core/TextLayout.h"

#include "core/KeptLayouts.h"
#include "core/TrackTable.h"

LaidText LayOutText(const QStringList& lines, double points, const TextFont& font, float scale,
                    std::int32_t pitch, const TextBox& box, const DrawingSurface& surface)
{
    LaidText laid;
    laid.Points = points;
    if (lines.isEmpty())
        return laid;
    // A text of no size is printed as it is, one row a line.
    if (!(points > 0.0)) {
        for (qsizetype i = 0; i < lines.size(); ++i)
            laid.Pieces.push_back({0.0, static_cast<int>(i), lines[i]});
        // Size and Own stay at their default of 1, so the pitch keeps its full share.
        laid.Rows = static_cast<int>(lines.size());
        return laid;
    }
    static KeptLayouts<LaidText> kept;
    const QString own = box.Flow == TextFlow::Table ? TracksLeftOutText(0) : QString();
    return kept.Get(LayoutKeyOf(lines, points, font, scale, pitch, box, surface, own), [&] {
        const TextGauge gauge(points, font, scale, pitch, box, surface);
        return box.Flow == TextFlow::Table ? LayOutTrackTable(lines, gauge) : LayOutWrapped(lines, gauge);
    });
}
