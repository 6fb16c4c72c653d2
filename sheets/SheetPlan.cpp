#include "sheets/SheetPlan.h"

#include "core/Numbers.h"
#include "core/TextBox.h"

#include <QCoreApplication>
#include <QPointF>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

// How far a part may pass its position's edge or differ from its shape before it counts:
// half a millimetre, less than any gap between labels and more than the rounding of a grid
// given in millimetres.
constexpr std::int32_t Tolerance = 28;

std::optional<double> ValueOf(const StyleElement& e, int i) { return StrictNumber(e.Values[static_cast<std::size_t>(i)]); }

bool DrawnOnStickers(const StyleElement& e)
{
    const std::optional<double> mask = ValueOf(e, 0);
    const std::optional<std::int32_t> whole = mask ? RoundToInt32(*mask) : std::nullopt;
    return !whole || (*whole & Mode_Sticker) != 0;
}

// The point that decides which part an element belongs to: the middle of a line, a box or a
// picture, the centre of a circle, the corner a text starts at.
std::optional<QPointF> Anchor(const StyleElement& e)
{
    const auto x1 = ValueOf(e, 1);
    const auto y1 = ValueOf(e, 2);
    if (!x1 || !y1)
        return std::nullopt;
    if (e.Kind == Kind_LIN || e.Kind == Kind_BOX || e.Kind == Kind_PIC) {
        const auto x2 = ValueOf(e, 3);
        const auto y2 = ValueOf(e, 4);
        if (!x2 || !y2)
            return std::nullopt;
        return QPointF((*x1 + *x2) / 2.0, (*y1 + *y2) / 2.0);
    }
    return QPointF(*x1, *y1);
}

bool Inside(const StylePart& part, QPointF p)
{
    return p.x() >= part.X1 && p.x() <= part.X2 && p.y() >= part.Y1 && p.y() <= part.Y2;
}

bool SameElements(const LabelStyle& a, const LabelStyle& b)
{
    const int count = a.ElementCountWithPictures();
    if (count == 0 || count != b.ElementCountWithPictures())
        return false;
    for (int i = 0; i < count; ++i) {
        const StyleElement& x = a.Elements[static_cast<std::size_t>(i)];
        const StyleElement& y = b.Elements[static_cast<std::size_t>(i)];
        if (x.Kind != y.Kind || !std::equal(x.Values.begin(), x.Values.begin() + StoredValueCount, y.Values.begin()))
            return false;
    }
    return true;
}

QList<int> AllElements(const LabelStyle& style)
{
    QList<int> all;
    for (int i = 0; i < style.ElementCountWithPictures(); ++i)
        all.append(i);
    return all;
}

// The part's elements: those whose anchor lies in it. One whose values cannot be read goes with
// every part, so that the drawing stops at it and names it.
SheetPartPlan PartPlan(const LabelStyle& style, const StylePart& part, LabelKind kind, bool whole)
{
    SheetPartPlan plan;
    plan.Kind = kind;
    plan.Part = part;
    plan.Style = style;
    if (whole) {
        plan.Elements = AllElements(style);
        return plan;
    }
    int to = 0;
    // Pictures come after the other elements, and stay after them.
    for (int i = 0; i < style.ElementCountWithPictures(); ++i) {
        const StyleElement& e = style.Elements[static_cast<std::size_t>(i)];
        const std::optional<QPointF> anchor = Anchor(e);
        if (anchor && !Inside(part, *anchor))
            continue;
        plan.Style.Elements[static_cast<std::size_t>(to++)] = e;
        plan.Elements.append(i);
    }
    if (to < MaxElements)
        plan.Style.Elements[static_cast<std::size_t>(to)].Kind = Kind_None;
    plan.Style.Parts = {part};
    return plan;
}

const SheetPosition* FirstOfKind(const SheetStock& sheet, LabelKind kind)
{
    for (const SheetPosition& p : sheet.Positions) {
        if (p.Kind == kind)
            return &p;
    }
    return nullptr;
}

bool Landscape(std::int32_t width, std::int32_t height) { return width > height + Tolerance; }
bool Portrait(std::int32_t width, std::int32_t height) { return height > width + Tolerance; }

bool CrossWise(const StylePart& part, const SheetPosition& position)
{
    return (Landscape(part.Width(), part.Height()) && Portrait(position.Width, position.Height)) ||
           (Portrait(part.Width(), part.Height()) && Landscape(position.Width, position.Height));
}

SheetFit FitOn(const SheetPartPlan& plan, SheetPosition position)
{
    const StylePart& part = plan.Part;
    if (plan.Turn)
        std::swap(position.Width, position.Height);
    else if (CrossWise(part, position))
        return SheetFit::Turned;
    StylePart drawn = DrawnExtent(plan.Style, AllElements(plan.Style));
    // The part's own rectangle counts too: a part drawn for a larger label is larger.
    drawn.X1 = std::min(drawn.X1, part.X1);
    drawn.Y1 = std::min(drawn.Y1, part.Y1);
    drawn.X2 = std::max(drawn.X2, part.X2);
    drawn.Y2 = std::max(drawn.Y2, part.Y2);
    const bool over = drawn.X1 - part.X1 < -Tolerance || drawn.Y1 - part.Y1 < -Tolerance ||
                      drawn.X2 - part.X1 > position.Width + Tolerance || drawn.Y2 - part.Y1 > position.Height + Tolerance;
    return over ? SheetFit::Overflows : SheetFit::Fits;
}


}  // namespace

StylePart DrawnExtent(const LabelStyle& style, const QList<int>& elements)
{
    bool any = false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    const auto add = [&](double ax, double ay, double bx, double by) {
        if (!any) {
            x1 = std::min(ax, bx), y1 = std::min(ay, by), x2 = std::max(ax, bx), y2 = std::max(ay, by);
            any = true;
            return;
        }
        x1 = std::min({x1, ax, bx}), y1 = std::min({y1, ay, by}), x2 = std::max({x2, ax, bx}), y2 = std::max({y2, ay, by});
    };
    for (const int i : elements) {
        const StyleElement& e = style.Elements[static_cast<std::size_t>(i)];
        if (!(IsDrawingKind(e.Kind) || IsPictureKind(e.Kind)) || !DrawnOnStickers(e))
            continue;
        const auto a = ValueOf(e, 1), b = ValueOf(e, 2), c = ValueOf(e, 3), d = ValueOf(e, 4);
        if (!a || !b)
            continue;
        if ((e.Kind == Kind_LIN || e.Kind == Kind_BOX || e.Kind == Kind_PIC) && c && d) {
            add(*a, *b, *c, *d);
        } else if (e.Kind == Kind_CIR && c) {
            const double r = std::abs(*c);
            add(*a - r, *b - r, *a + r, *b + r);
        } else if (e.Kind == Kind_TEX) {
            const std::optional<TextBox> box = ReadTextBox(e.Values[8]);
            add(*a, *b, *a + (box ? box->Width : 0.0), *b + (box ? box->Height : 0.0));
        }
    }
    if (!any)
        return StylePart{};
    const auto whole = [](double v) { return ClampToInt32(v); };
    return StylePart{LabelKind::Any, whole(x1), whole(y1), whole(x2), whole(y2)};
}

QList<StylePart> PartsOf(const LabelStyle& style, const StyleTable* library)
{
    if (!style.Parts.isEmpty())
        return style.Parts;
    if (library) {
        for (int i = 1; i <= library->Count; ++i) {
            const LabelStyle& known = library->Slots[static_cast<std::size_t>(i)];
            if (!known.Parts.isEmpty() && SameElements(style, known))
                return known.Parts;
        }
    }
    StylePart whole = DrawnExtent(style, AllElements(style));
    // The label's corner is the style's (0, 0), as every sheet has always placed it.
    whole.X1 = 0;
    whole.Y1 = 0;
    return {whole};
}

namespace {

// A spine across its positions is drawn turned.
SheetPartPlan Placed(SheetPartPlan plan, const SheetStock& sheet)
{
    plan.Turn = plan.Kind == LabelKind::Spine && CrossWise(plan.Part, *FirstOfKind(sheet, plan.Kind));
    return plan;
}

}  // namespace

SheetStylePlan PlanStyle(const LabelStyle& style, const QList<StylePart>& parts, const SheetStock& sheet)
{
    SheetStylePlan plan;
    const QList<LabelKind> kinds = sheet.Kinds();
    if (kinds.isEmpty())
        return plan;
    // A sheet that names no kinds takes the whole style at each position, from its corner.
    if (kinds.contains(LabelKind::Any)) {
        StylePart whole = DrawnExtent(style, AllElements(style));
        whole.X1 = 0;
        whole.Y1 = 0;
        plan.Parts.append(PartPlan(style, whole, LabelKind::Any, true));
    } else {
        for (const StylePart& part : parts) {
            if (part.Kind != LabelKind::Any && kinds.contains(part.Kind)) {
                plan.Parts.append(Placed(PartPlan(style, part, part.Kind, false), sheet));
                continue;
            }
            if (part.Kind != LabelKind::Any)
                continue;
            // A style of no parts is one label: it goes on the first kind it fits, else on the
            // first kind of the sheet, where it is told that it does not fit.
            LabelKind chosen = kinds.first();
            for (const LabelKind kind : kinds) {
                if (FitOn(Placed(PartPlan(style, part, kind, true), sheet), *FirstOfKind(sheet, kind)) == SheetFit::Fits) {
                    chosen = kind;
                    break;
                }
            }
            plan.Parts.append(Placed(PartPlan(style, part, chosen, true), sheet));
        }
    }
    if (plan.Parts.isEmpty()) {
        plan.Fit = SheetFit::Nothing;
        return plan;
    }
    for (const SheetPartPlan& part : plan.Parts) {
        const SheetFit fit = FitOn(part, *FirstOfKind(sheet, part.Kind));
        // A turned part is worse than one that runs over: it is what is told.
        if (fit == SheetFit::Turned || (fit == SheetFit::Overflows && plan.Fit == SheetFit::Fits)) {
            plan.Fit = fit;
            plan.Wrong = part.Kind;
        }
    }
    return plan;
}

int FittingLibraryStyle(const StyleTable& library, const SheetStock& sheet)
{
    int best = 0;
    qsizetype bestParts = 0;
    for (int i = 1; i <= library.Count; ++i) {
        const LabelStyle& style = library.Slots[static_cast<std::size_t>(i)];
        const SheetStylePlan plan = PlanStyle(style, PartsOf(style, nullptr), sheet);
        if (plan.Fit == SheetFit::Fits && plan.Parts.size() > bestParts) {
            best = i;
            bestParts = plan.Parts.size();
        }
    }
    return best;
}

QString OverflowWarning()
{
    return QCoreApplication::translate("SheetPlan", "このスタイルはシールより大きく，隣のシールにはみ出します");
}

QString PlanProblem(const SheetStylePlan& plan, const QString& styleName, const SheetStock& sheet)
{
    switch (plan.Fit) {
    case SheetFit::Fits:
        return QString();
    case SheetFit::Overflows:
        return QCoreApplication::translate("SheetPlan", "スタイル「%1」：%2．").arg(styleName, OverflowWarning());
    case SheetFit::Turned:
        return QCoreApplication::translate("SheetPlan", "スタイル「%1」の%2は，このシートの%2のシールと縦横が逆です．縦横の合うスタイルを選んで下さい．")
            .arg(styleName, KindName(plan.Wrong));
    case SheetFit::Nothing: {
        QStringList kinds;
        for (const LabelKind kind : sheet.Kinds())
            kinds << KindName(kind);
        return QCoreApplication::translate("SheetPlan", "スタイル「%1」には，このシートのシール（%2）に印刷するものがありません．")
            .arg(styleName, kinds.join(QStringLiteral("，")));
    }
    }
    return QString();
}
