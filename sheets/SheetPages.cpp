#include "sheets/SheetPages.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdint>

QList<int> SheetCounts(const SheetJob& job)
{
    QList<int> counts;
    counts.reserve(static_cast<qsizetype>(job.Labels.size()));
    for (const SheetLabel& label : job.Labels)
        counts.append(label.Count);
    return counts;
}

SheetRun LayoutSheetJob(const SheetJob& job)
{
    return PlaceLabels(SheetCounts(job), static_cast<int>(job.Sheet.Positions.size()), job.Start);
}

QPoint SheetLabelOffset(const SheetJob& job, const SheetPosition& position)
{
    // In 64 bits: a wild calibration and a far position must not wrap around.
    const std::int64_t x = std::int64_t{job.Offset.X} + position.Left - job.Origin.x();
    const std::int64_t y = std::int64_t{job.Offset.Y} + position.Top - job.Origin.y();
    const auto clamp = [](std::int64_t v) {
        return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
    };
    return QPoint(clamp(x), clamp(y));
}

SheetDrawn DrawSheetPage(const SheetJob& job, const SheetPageLayout& page, DrawingSurface& surface)
{
    // The texts cut on every label of the page, for the preview to mark.
    std::vector<CutText> cuts;
    for (const SheetPlacement& placed : page.Placements) {
        const SheetLabel& label = job.Labels[static_cast<std::size_t>(placed.Label)];
        const SheetPosition& position = job.Sheet.Positions[placed.Position];
        const QPoint at = SheetLabelOffset(job, position);
        if (job.Outline) {
            const std::int64_t right = std::int64_t{at.x()} + position.Width;
            const std::int64_t bottom = std::int64_t{at.y()} + position.Height;
            surface.DrawBox(at.x(), at.y(), static_cast<std::int32_t>(std::min<std::int64_t>(right, INT32_MAX)),
                            static_cast<std::int32_t>(std::min<std::int64_t>(bottom, INT32_MAX)));
        }
        const LabelStyle& style = job.StyleForAll ? *job.StyleForAll : label.Style;
        DrawResult result = DrawLabel(label.Texts, surface, 1.0f, at.x(), at.y(), style, Mode_Sticker);
        cuts.insert(cuts.end(), result.Cuts.begin(), result.Cuts.end());
        if (!result.Ok) {
            result.Cuts = std::move(cuts);
            return SheetDrawn{false, placed.Label, result};
        }
    }
    SheetDrawn drawn;
    drawn.Draw.Cuts = std::move(cuts);
    return drawn;
}

SheetDrawn CheckSheetJob(const SheetJob& job, const SheetRun& run)
{
    NullSurface nowhere;
    for (const SheetPageLayout& page : run.Pages) {
        const SheetDrawn drawn = DrawSheetPage(job, page, nowhere);
        if (!drawn.Ok)
            return drawn;
    }
    return SheetDrawn{};
}

QString SheetDrawFailureMessage(const SheetJob& job, const SheetDrawn& drawn)
{
    const QString name = drawn.Label >= 0 && drawn.Label < static_cast<int>(job.Labels.size())
                             ? job.Labels[static_cast<std::size_t>(drawn.Label)].Name
                             : QString();
    return QCoreApplication::translate("SheetPages", "ラベル「%1」を描けませんでした．何も印刷していません．\r\n%2").arg(name, DrawFailureMessage(drawn.Draw));
}
