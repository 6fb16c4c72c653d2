#pragma once
// The box a text element may give in its value 8: the texts shrink to fit it, and what still
// does not fit is shortened with "…".
#include "core/DrawingSurface.h"
#include "core/TextBoxShape.h"

#include <QStringList>
#include <optional>

// "W" or "WxH", positive decimal numbers, followed by "w" or "t" for the flows that wrap;
// anything else, the empty text included, is no box.
std::optional<TextBox> ReadTextBox(const QString& value);

// The letter that follows the numbers of a box of that flow: empty for Shrink.
QString TextFlowLetter(TextFlow flow);

struct FittedText {
    double Points = 0.0;       // style points, before the scale
    double PitchShare = 1.0;   // the share of the line pitch left when the lines had to fit a height
    QStringList Lines;
    bool Cut = false;          // a line was shortened or left out
};

// The largest size, at most points and at least the floor (60 % of points, not below 4 points),
// at which every line fits the box's width. When the box has a height and the lines do not fit
// it at their pitch, the pitch shrinks in the proportion of the size to points, and the size
// shrinks further while needed. Lines still too wide at the floor are shortened; lines beyond
// the height are left out and the last one shown ends in "…". font.Points is ignored: sizes
// come from points and scale, as the renderer sets them. pitch is in style twips; a negative
// pitch is one em.
FittedText FitTextBox(const QStringList& lines, double points, const TextFont& font, float scale,
                      std::int32_t pitch, const TextBox& box, const DrawingSurface& surface);
