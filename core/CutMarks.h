#pragma once
// The on-screen mark of a text that did not fit its box: a red dashed frame round the box,
// drawn over a preview after the label. Never on a printer page.
#include "core/DrawLabel.h"

#include <QColor>

class QPainter;

// The mark's colour: a red that reads on white paper and on the window's own background.
inline const QColor CutMarkColour(220, 30, 30);

// Frames each cut text's box. pixelsPerTwip: the painter's pixels a twip of the surface the
// label was drawn on, the painter's transform placing twip 0 of that surface.
void MarkCutTexts(QPainter& painter, const std::vector<CutText>& cuts, double pixelsPerTwip);
