#pragma once
// Where each label of a list lands on a run of sheets: list order, each label its count of
// times, from a start position on the first sheet and from position 1 on every later one.
#include <QList>

// How often one label of the list may be placed.
constexpr int MaxSheetLabelCount = 999;

struct SheetPlacement {
    int Label = 0;      // index in the list
    int Position = 0;   // 0-based index among the sheet's positions
    bool operator==(const SheetPlacement&) const = default;
};

struct SheetPageLayout {
    QList<SheetPlacement> Placements;
};

struct SheetRun {
    QList<SheetPageLayout> Pages;
    // The 1-based position the next print on this stock starts at: after the last one
    // used, or 1 when the last sheet was filled.
    int NextPosition = 1;
};

// counts: one per label of the list, each at least 1. start: 1-based, within 1 to
// positionCount. Nothing is placed when positionCount is below 1 or the start is outside.
SheetRun PlaceLabels(const QList<int>& counts, int positionCount, int start);
