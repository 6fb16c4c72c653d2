#pragma once
// Where the renderer really sets a text that has no box: the rectangle its lines cover, in the
// style's twips. The editor's estimate of such a text (so many characters of a placeholder)
// is not what the label shows; the canvas takes its clicks and its frames from this.
#include "core/DrawingSurface.h"
#include "core/LabelModel.h"

#include <QRectF>
#include <functional>

using TextMeasure = std::function<TextExtent(const TextFont&, const QString&)>;

// The element's lines as DrawLabel lays them out with these texts, measured as the surface
// that shows them would measure. Empty when the element is no text, has a box, draws nothing
// in the mode, or cannot be drawn.
QRectF DrawnTextBounds(const LabelStyle& style, int element, const LabelTexts& texts, PrintMode mode,
                       const TextMeasure& measure);
