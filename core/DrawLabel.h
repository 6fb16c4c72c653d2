#pragma once
// The one renderer: a style filled with the label's texts, onto any surface.
#include "core/DrawingSurface.h"
#include "core/LabelModel.h"
#include "core/Picture.h"

struct DrawResult {
    bool Ok = true;
    int Element = -1;     // the element at which drawing stopped, when it failed
    QString Reason;       // why, in Japanese whatever the user's language: traces carry it
    QString ShownReason;  // the same in the user's language, for messages
};

// pictures: the label's own picture and the folder of the style's picture files; without
// them the picture elements draw nothing.
DrawResult DrawLabel(const LabelTexts& texts, DrawingSurface& surface, float scale,
                     std::int32_t offsetX, std::int32_t offsetY, const LabelStyle& style,
                     PrintMode mode, const LabelPictures& pictures = {});

// The message box text that tells the user which element could not be drawn and why.
// Both the print commands and the preview show it.
QString DrawFailureMessage(const DrawResult& result);
