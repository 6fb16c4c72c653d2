#pragma once
// A label laid out as printed, with no page drawn: its texts measured as on a PDF page, the
// calls kept on a recording surface. What the track import's fit note and the command-line
// tool's warnings of cut texts read.
#include "core/DrawLabel.h"
#include "core/RecordingSurface.h"

// The label drawn onto surface with its texts measured as on a PDF page of dotsPerInch: the
// sizes, cuts and rows that a printed or rendered page would hold.
DrawResult DrawMeasuredOnPdfPage(RecordingSurface& surface, const LabelTexts& texts, const LabelStyle& style,
                                 PrintMode mode, int dotsPerInch);
