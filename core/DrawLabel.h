#pragma once
// The one renderer: a style filled with the label's texts, onto any surface.
#include "core/DrawingSurface.h"
#include "core/LabelModel.h"
#include "core/Picture.h"

#include <vector>

// A text that did not fit its box: shortened with "…", or with lines left out. The box is in
// the surface's twips, where the text was drawn, for a preview to mark it on screen.
struct CutText {
    int Element = -1;
    double X1 = 0.0;
    double Y1 = 0.0;
    double X2 = 0.0;
    double Y2 = 0.0;
    // Lines or rows beyond the box's height were left out (not only shortened). A track table
    // also says what it leaves out in its own last row.
    bool LinesLeftOut = false;
};

struct DrawResult {
    bool Ok = true;
    int Element = -1;     // the element at which drawing stopped, when it failed
    QString Reason;       // why, in Japanese whatever the user's language: traces carry it
    QString ShownReason;  // the same in the user's language, for messages
    std::vector<CutText> Cuts;   // texts drawn shortened, in the order drawn
};

// pictures: the label's own picture and the folder of the style's picture files; without
// them the picture elements draw nothing.
DrawResult DrawLabel(const LabelTexts& texts, DrawingSurface& surface, float scale,
                     std::int32_t offsetX, std::int32_t offsetY, const LabelStyle& style,
                     PrintMode mode, const LabelPictures& pictures = {});

// The message box text that tells the user which element could not be drawn and why.
// Both the print commands and the preview show it.
QString DrawFailureMessage(const DrawResult& result);

// "2 か所の文字が枠に収まっていません", or empty when every text fitted.
QString CutTextsMessage(const DrawResult& result);
// One line for each text that did not fit, naming its element, for the command line.
QStringList CutTextLines(const DrawResult& result);
