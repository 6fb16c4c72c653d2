#pragma once
// The pages of a sheet print: every placed label drawn by the one renderer in sticker mode
// at its position on the paper, with its outline when asked. The printer, the preview and
// the command-line tool all draw the pages through DrawSheetPage.
#include "core/DrawLabel.h"
#include "sheets/SheetFile.h"
#include "sheets/SheetLayout.h"
#include "sheets/SheetPlan.h"

#include <QPoint>
#include <array>
#include <vector>

struct SheetLabel {
    QString Name;        // for messages: the file's name, or the open label's caption
    LabelTexts Texts;
    LabelStyle Style;
    int Count = 1;       // 1 to 999
    SharedPicture Picture = {};   // the label's own picture, each label its own
};

struct SheetJob {
    SheetStock Sheet;
    std::vector<SheetLabel> Labels;
    // One style for every label, or nullptr for each label's own.
    const LabelStyle* StyleForAll = nullptr;
    // The library: a label's own style that does not fit the sheet is drawn with the library
    // style that does, and a label file's style finds its parts there. nullptr for none.
    const StyleTable* Library = nullptr;
    int Start = 1;                 // 1-based position on the first sheet
    PrintOffset Offset;            // the calibration, correcting the printer's own error
    // Where the device's drawing origin lies on the paper, twips from its corner: positions
    // are measured on the paper, so a printer that draws from the corner of its printable
    // area has that corner taken off every position.
    QPoint Origin;
    bool Outline = false;          // each used position's outline, for a trial on plain paper
};

// What one label of the list draws on the job's sheet.
struct SheetLabelPlan {
    SheetStylePlan Plan;
    QString StyleName;    // of the style drawn
    // The library style drawn in place of the label's own, which does not fit; 0 for none.
    int Substitute = 0;
    // The part cannot go on the sheet at all (turned, or nothing of its kinds): the label is
    // placed nowhere, and a print is refused with this reason.
    QString Refusal;
    // It runs over its positions: a print asks first.
    bool Overflows = false;
};

struct SheetPlans {
    std::vector<SheetLabelPlan> Labels;
    // What they were planned from: a page drawn for a job changed since is planned again.
    std::array<const void*, 4> From{};
};

SheetPlans PlanSheetJob(const SheetJob& job);

// The labels' counts in list order.
QList<int> SheetCounts(const SheetJob& job);
SheetRun LayoutSheetJob(const SheetJob& job);

struct SheetDrawn {
    bool Ok = true;
    int Label = -1;      // the label that failed, when not Ok
    DrawResult Draw;
    QString Refusal;     // the label cannot go on this sheet, when not empty
};

// What the user is told of the run's labels, one line each: a style drawn in place of a
// label's own, a style that overflows, a label refused. Empty when all fit.
QStringList SheetPlanNotes(const SheetJob& job, const SheetRun& run);
// Some label's style runs over its positions.
bool SheetRunOverflows(const SheetRun& run);

// The offsets handed to the renderer for a label at that position: the style's (0, 0) is the
// label's top-left corner.
QPoint SheetLabelOffset(const SheetJob& job, const SheetPosition& position);

// Draws one page of the run. Stops at the first label that cannot be drawn.
SheetDrawn DrawSheetPage(const SheetJob& job, const SheetPageLayout& page, DrawingSurface& surface);

// Every page drawn where nothing shows: the failure a print would meet, found before anything
// is sent to a printer.
SheetDrawn CheckSheetJob(const SheetJob& job, const SheetRun& run);

// The message naming the label that could not be drawn.
QString SheetDrawFailureMessage(const SheetJob& job, const SheetDrawn& drawn);
