#pragma once
// Where each label of a list lands on a run of sheets: list order, each label its count of
// times, from a start position on the first sheet and from position 1 on every later one. A
// label of several parts (face and spine) puts each part on the next free position of its
// kind, and all of its parts on one sheet.
#include "core/LabelParts.h"

#include <QList>
#include <memory>

// How often one label of the list may be placed.
constexpr int MaxSheetLabelCount = 999;

struct SheetPlacement {
    int Label = 0;      // index in the list
    int Position = 0;   // 0-based index among the sheet's positions
    int Part = 0;       // index among the parts the label draws
    bool operator==(const SheetPlacement&) const = default;
};

struct SheetPlans;

struct SheetPageLayout {
    QList<SheetPlacement> Placements;
    // What each label of the list draws, shared by the pages of one run; none for a page put
    // together by hand, which is then planned when it is drawn.
    std::shared_ptr<const SheetPlans> Plans;
};

struct SheetRun {
    QList<SheetPageLayout> Pages;
    // The 1-based position the next print on this stock starts at: after the last one
    // used, or 1 when the last sheet was filled.
    int NextPosition = 1;
    std::shared_ptr<const SheetPlans> Plans;
};

// counts: one per label of the list, each at least 1. start: 1-based, within 1 to
// positionCount. Nothing is placed when positionCount is below 1 or the start is outside.
SheetRun PlaceLabels(const QList<int>& counts, int positionCount, int start);

// One label of the list: its count and the kinds of its parts, in the order it draws them.
struct SheetLabelParts {
    int Count = 1;
    QList<LabelKind> Parts;
};

// The same over positions of kinds (their kinds in number order). A label whose parts do not
// all find a free position of their kind goes whole to the next sheet; one that cannot be
// placed even on an empty sheet is left out. The next print starts after the last position
// used on the last sheet.
SheetRun PlaceLabelParts(const QList<SheetLabelParts>& labels, const QList<LabelKind>& positions, int start);
