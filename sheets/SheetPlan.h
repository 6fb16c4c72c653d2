#pragma once
// What of a style goes on which positions of a sheet. A style's parts (face, spine, card) go on
// the positions of their kind, each part drawn with the elements that lie in it; a sheet whose
// grids name no kind takes the whole style on every position, as sheets always did. A style
// that does not fit is told: drawn turned, larger than the position, or with nothing for it.
#include "core/LabelModel.h"
#include "sheets/SheetFile.h"

#include <QList>

// The parts of a style: its own; else those of the library style it is an unchanged copy of (a
// label file keeps no parts); else one part of no kind over the extent its elements draw.
QList<StylePart> PartsOf(const LabelStyle& style, const StyleTable* library);

// The rectangle, in the style's coordinates, that the sticker drawing of these elements
// covers: lines, boxes, circles, and texts from their corner to the end of their box. Empty
// (all 0) when nothing readable is drawn.
StylePart DrawnExtent(const LabelStyle& style, const QList<int>& elements);

struct SheetPartPlan {
    LabelKind Kind = LabelKind::Any;   // of the positions it goes on
    StylePart Part;                     // where it lies in the style
    LabelStyle Style;                   // the style with only the part's elements
    QList<int> Elements;                // their numbers in the whole style
    // Drawn a quarter turn clockwise: a spine laid out lying, for positions that stand upright
    // (or the other way round). A spine reads along its length either way; a face or a card
    // turned would put its title on its side, and is refused instead.
    bool Turn = false;
};

enum class SheetFit {
    Fits,
    Overflows,   // larger than its positions: it runs onto the labels beside
    Turned,      // a landscape face or card on portrait positions, or the other way round
    Nothing,     // no part of the style is of a kind the sheet takes
};

struct SheetStylePlan {
    SheetFit Fit = SheetFit::Fits;
    QList<SheetPartPlan> Parts;
    LabelKind Wrong = LabelKind::Any;   // the kind of the part that did not fit
};

SheetStylePlan PlanStyle(const LabelStyle& style, const QList<StylePart>& parts, const SheetStock& sheet);

// The first library style that fits the sheet, taking the most of its kinds; 0 for none.
int FittingLibraryStyle(const StyleTable& library, const SheetStock& sheet);

// What the user is told of a plan that does not fit, naming the style; empty when it fits.
// The warning of a style that overflows is the one that a print asks about.
QString OverflowWarning();
QString PlanProblem(const SheetStylePlan& plan, const QString& styleName, const SheetStock& sheet);
