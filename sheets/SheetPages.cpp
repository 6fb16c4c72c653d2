/*
 * Turns a sheet job into pages and draws them. PlanSheetJob decides for each label which style and
 * parts are drawn, or why it is refused; LayoutSheetJob passes the kinds of those parts to
 * PlaceLabelParts and hangs the shared plans on the run and its pages. DrawSheetPage draws one
 * page from the plans, and CheckSheetJob sends every page through the same drawing on a
 * NullSurface to find a failure beforehand. Plans and placements refer to labels by index, so the
 * order of the job's labels must not change between layout and drawing.
 */
#include "sheets/SheetPages.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

QList<int> SheetCounts(const SheetJob& job)
{
    QList<int> counts;
    counts.reserve(static_cast<qsizetype>(job.Labels.size()));
    for (const SheetLabel& label : job.Labels)
        counts.append(label.Count);
    return counts;
}

namespace {

// The addresses the plans were made from, not the contents: a job whose style, library, labels or
// positions lie elsewhere counts as another job.
std::array<const void*, 4> PlannedFrom(const SheetJob& job)
{
    return {job.StyleForAll, job.Library, job.Labels.data(), job.Sheet.Positions.constData()};
}

std::shared_ptr<const SheetPlans> PlansFor(const SheetJob& job, const std::shared_ptr<const SheetPlans>& made)
{
    // The size is compared too, because the plans are looked up by label index.
    if (made && made->From == PlannedFrom(job) && made->Labels.size() == job.Labels.size())
        return made;
    return std::make_shared<const SheetPlans>(PlanSheetJob(job));
}

}  // namespace

SheetPlans PlanSheetJob(const SheetJob& job)
{
    SheetPlans all;
    all.From = PlannedFrom(job);
    std::vector<SheetLabelPlan>& plans = all.Labels;
    plans.reserve(job.Labels.size());
    // With one style for all, the plan does not depend on the label, so it is worked out for the
    // first and copied for the rest.
    std::optional<SheetLabelPlan> forAll;
    for (const SheetLabel& label : job.Labels) {
        if (forAll) {
            plans.push_back(*forAll);
            continue;
        }
        const LabelStyle& style = job.StyleForAll ? *job.StyleForAll : label.Style;
        SheetLabelPlan plan;
        plan.Plan = PlanStyle(style, PartsOf(style, job.Library), job.Sheet);
        plan.StyleName = style.Name;
        // The label's own style does not fit this sheet: the library style that does is drawn,
        // and the user is told. A style chosen for all is drawn as chosen, and a sheet whose
        // grids name no kind takes each label's own style as it always did.
        if (!job.StyleForAll && job.Library && plan.Plan.Fit != SheetFit::Fits && !job.Sheet.Kinds().contains(LabelKind::Any)) {
            // FittingLibraryStyle gives a slot number, and 0 means that no style fits; the plan of
            // the label's own style then stays and may be refused below.
            if (const int fitting = FittingLibraryStyle(*job.Library, job.Sheet)) {
                const LabelStyle& library = job.Library->Slots[static_cast<std::size_t>(fitting)];
                plan.Plan = PlanStyle(library, PartsOf(library, nullptr), job.Sheet);
                plan.StyleName = library.Name;
                plan.Substitute = fitting;
            }
        }
        // Turned and Nothing refuse the label, while Overflows is only noted and still printed.
        // This comes after the substitution, so it judges the plan that will be drawn.
        if (plan.Plan.Fit == SheetFit::Turned || plan.Plan.Fit == SheetFit::Nothing)
            plan.Refusal = PlanProblem(plan.Plan, plan.StyleName, job.Sheet);
        plan.Overflows = plan.Plan.Fit == SheetFit::Overflows;
        // Copied before the move below takes the contents out of plan.
        if (job.StyleForAll)
            forAll = plan;
        plans.push_back(std::move(plan));
    }
    return all;
}

SheetRun LayoutSheetJob(const SheetJob& job)
{
    auto plans = std::make_shared<const SheetPlans>(PlanSheetJob(job));
    QList<SheetLabelParts> labels;
    for (std::size_t i = 0; i < job.Labels.size(); ++i) {
        SheetLabelParts label{job.Labels[i].Count, {}};
        // A refused label stays in the list with no parts: PlaceLabelParts passes over it, and the
        // label numbers in the placements still match the job and the plans.
        if (plans->Labels[i].Refusal.isEmpty()) {
            for (const SheetPartPlan& part : plans->Labels[i].Plan.Parts)
                label.Parts.append(part.Kind);
        }
        labels.append(label);
    }
    QList<LabelKind> kinds;
    for (const SheetPosition& p : job.Sheet.Positions)
        kinds.append(p.Kind);
    SheetRun run = PlaceLabelParts(labels, kinds, job.Start);
    run.Plans = plans;
    for (SheetPageLayout& page : run.Pages)
        page.Plans = plans;
    return run;
}

QStringList SheetPlanNotes(const SheetJob& job, const SheetRun& run)
{
    QStringList notes;
    if (!run.Plans)
        return notes;
    for (std::size_t i = 0; i < run.Plans->Labels.size() && i < job.Labels.size(); ++i) {
        const SheetLabelPlan& plan = run.Plans->Labels[i];
        const QString& name = job.Labels[i].Name;
        // A refusal goes before a substitute and a substitute before an overflow, so a label gets
        // one note at most. Both values go into one arg call, so a "%1" in a label's name is not
        // taken for a placeholder.
        QString note;
        if (!plan.Refusal.isEmpty())
            note = QCoreApplication::translate("SheetPages", "「%1」は印刷できません．%2").arg(name, plan.Refusal);
        else if (plan.Substitute > 0)
            note = QCoreApplication::translate("SheetPages", "「%1」のスタイルはこのシートに合わないため，スタイル「%2」で印刷します．").arg(name, plan.StyleName);
        else if (plan.Overflows)
            note = QCoreApplication::translate("SheetPages", "「%1」：%2．").arg(name, OverflowWarning());
        // A style chosen for all is told once, not once a label.
        if (!note.isEmpty() && (!job.StyleForAll || notes.isEmpty()))
            notes << (job.StyleForAll && plan.Refusal.isEmpty() && plan.Overflows ? OverflowWarning() + QStringLiteral("．") : note);
    }
    return notes;
}

bool SheetRunOverflows(const SheetRun& run)
{
    if (!run.Plans)
        return false;
    for (const SheetLabelPlan& plan : run.Plans->Labels) {
        if (plan.Overflows && plan.Refusal.isEmpty())
            return true;
    }
    return false;
}

namespace {

// Short strokes outside each corner, in line with the label's edges, a millimetre off the
// label so that a cut a little beside the line leaves no mark on it. A stroke that would touch
// another position or leave the paper is not drawn.
void DrawCutMarks(DrawingSurface& surface, const SheetJob& job, const SheetPosition& position)
{
    constexpr std::int32_t Gap = 57;
    const std::int64_t m = position.Marks;
    const std::int64_t l = position.Left, t = position.Top, r = l + position.Width, b = t + position.Height;
    struct Stroke {
        std::int64_t X1, Y1, X2, Y2;
    };
    // Two strokes at each corner, each with its smaller coordinates first, which the tests below
    // rely on. With Left 1000 and Marks 200, the strokes to the left run from 743 to 943.
    const Stroke strokes[] = {
        {l - Gap - m, t, l - Gap, t}, {r + Gap, t, r + Gap + m, t}, {l - Gap - m, b, l - Gap, b}, {r + Gap, b, r + Gap + m, b},
        {l, t - Gap - m, l, t - Gap}, {r, t - Gap - m, r, t - Gap}, {l, b + Gap, l, b + Gap + m}, {r, b + Gap, r, b + Gap + m},
    };
    const QPoint at = SheetLabelOffset(job, position);
    for (const Stroke& s : strokes) {
        // Judged in sheet coordinates, before calibration and origin come in, so an offset does
        // not change which strokes are drawn.
        bool clear = s.X1 >= 0 && s.Y1 >= 0 && s.X2 <= job.Sheet.PaperWidth && s.Y2 <= job.Sheet.PaperHeight;
        for (const SheetPosition& p : job.Sheet.Positions) {
            if (!clear)
                break;
            // The comparisons are strict, so a stroke that just touches a position's edge is
            // dropped. The label's own position is tested as well; the gap keeps its strokes clear
            // of it.
            clear = s.X2 < p.Left || s.X1 > std::int64_t{p.Left} + p.Width || s.Y2 < p.Top || s.Y1 > std::int64_t{p.Top} + p.Height;
        }
        if (!clear)
            continue;
        // Keeps the distance from the label's corner and moves that corner to its place on the
        // surface.
        const auto placed = [](std::int64_t v, std::int64_t from, std::int64_t to) {
            return static_cast<std::int32_t>(std::clamp<std::int64_t>(v - from + to, INT32_MIN, INT32_MAX));
        };
        surface.DrawLine(placed(s.X1, l, at.x()), placed(s.Y1, t, at.y()), placed(s.X2, l, at.x()), placed(s.Y2, t, at.y()));
    }
}

}  // namespace

// Where the position's top-left corner falls on the surface: an Offset.X of 20, a Left of 1000 and
// an Origin x of 300 give 720.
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

// Draws the placements in page order and stops at the first label that fails, returning its index
// and the cuts gathered so far. What was drawn before it stays on the surface, so a caller that
// must print all or nothing runs CheckSheetJob first.
SheetDrawn DrawSheetPage(const SheetJob& job, const SheetPageLayout& page, DrawingSurface& surface)
{
    const std::shared_ptr<const SheetPlans> plans = PlansFor(job, page.Plans);
    // The texts cut on every label of the page, for the preview to mark.
    std::vector<CutText> cuts;
    for (const SheetPlacement& placed : page.Placements) {
        const SheetLabel& label = job.Labels[static_cast<std::size_t>(placed.Label)];
        const SheetPosition& position = job.Sheet.Positions[placed.Position];
        const QPoint at = SheetLabelOffset(job, position);
        if (position.Marks > 0)
            DrawCutMarks(surface, job, position);
        if (job.Outline) {
            // Widened before adding, since the corner may already be clamped to the end of the
            // 32-bit range.
            const std::int64_t right = std::int64_t{at.x()} + position.Width;
            const std::int64_t bottom = std::int64_t{at.y()} + position.Height;
            surface.DrawBox(at.x(), at.y(), static_cast<std::int32_t>(std::min<std::int64_t>(right, INT32_MAX)),
                            static_cast<std::int32_t>(std::min<std::int64_t>(bottom, INT32_MAX)));
        }
        const SheetLabelPlan& plan = plans->Labels[static_cast<std::size_t>(placed.Label)];
        if (placed.Part < 0 || placed.Part >= plan.Plan.Parts.size())
            continue;
        // The part's corner goes on the position's corner.
        const SheetPartPlan& part = plan.Plan.Parts[placed.Part];
        // The part keeps its coordinates within the whole label, so its own corner is taken off:
        // at.x() 720 and Part.X1 200 give x 520.
        const auto x = static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{at.x()} - part.Part.X1, INT32_MIN, INT32_MAX));
        const auto y = static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{at.y()} - part.Part.Y1, INT32_MIN, INT32_MAX));
        DrawResult result;
        if (part.Turn) {
            // Turned clockwise about the position's top-right corner, the part's length runs
            // down the position and its breadth across it.
            const std::int32_t pivot = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{at.x()} + position.Width, INT32_MAX));
            // With at.x() 720, Width 600 and Part.X1 200, the pivot is 1320 and turnedX 1120. The
            // y of an upright part serves here too, because the pivot lies at at.y().
            const auto turnedX = static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{pivot} - part.Part.X1, INT32_MIN, INT32_MAX));
            surface.BeginTurn(pivot, at.y());
            result = DrawLabel(label.Texts, surface, 1.0f, turnedX, y, part.Style, Mode_Sticker,
                               LabelPictures{label.Picture, PictureFolder()});
            // Ended before the result is looked at, so that a failed label does not leave the
            // surface turned.
            surface.EndTurn();
        } else {
            result = DrawLabel(label.Texts, surface, 1.0f, x, y, part.Style, Mode_Sticker,
                               LabelPictures{label.Picture, PictureFolder()});
            // A turned part's boxes lie across the page, not where the preview would frame them.
            cuts.insert(cuts.end(), result.Cuts.begin(), result.Cuts.end());
        }
        if (!result.Ok) {
            // Named as the element of the whole style that the user knows.
            if (result.Element >= 0 && result.Element < part.Elements.size())
                result.Element = part.Elements[result.Element];
            result.Cuts = std::move(cuts);
            return SheetDrawn{false, placed.Label, result, {}};
        }
    }
    SheetDrawn drawn;
    drawn.Draw.Cuts = std::move(cuts);
    return drawn;
}

// Finds the first label that stops the job. Refusals are looked for first and in the plans,
// because LayoutSheetJob places no refused label and drawing the pages would not come across it.
SheetDrawn CheckSheetJob(const SheetJob& job, const SheetRun& run)
{
    const std::shared_ptr<const SheetPlans> plans = PlansFor(job, run.Plans);
    for (std::size_t i = 0; i < plans->Labels.size(); ++i) {
        if (!plans->Labels[i].Refusal.isEmpty())
            return SheetDrawn{false, static_cast<int>(i), DrawResult{}, plans->Labels[i].Refusal};
    }
    NullSurface nowhere;
    for (const SheetPageLayout& page : run.Pages) {
        const SheetDrawn drawn = DrawSheetPage(job, page, nowhere);
        if (!drawn.Ok)
            return drawn;
    }
    return SheetDrawn{};
}

// A label index outside the list gives an empty name. The refusal is tested first, because
// CheckSheetJob returns it with an empty DrawResult that has no drawing failure to describe.
QString SheetDrawFailureMessage(const SheetJob& job, const SheetDrawn& drawn)
{
    const QString name = drawn.Label >= 0 && drawn.Label < static_cast<int>(job.Labels.size())
                             ? job.Labels[static_cast<std::size_t>(drawn.Label)].Name
                             : QString();
    if (!drawn.Refusal.isEmpty())
        return QCoreApplication::translate("SheetPages", "ラベル「%1」はこのシートに印刷できません．何も印刷していません．\r\n%2").arg(name, drawn.Refusal);
    return QCoreApplication::translate("SheetPages", "ラベル「%1」を描けませんでした．何も印刷していません．\r\n%2").arg(name, DrawFailureMessage(drawn.Draw));
}
