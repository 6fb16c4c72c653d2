#pragma once
// Whether a label's texts surely fit their boxes, judged without a font: from the number of
// characters and an advance that no character of the ranges below exceeds in any font, at the
// text's own size. Measuring texts for real needs Qt's GUI library; a command that draws
// nothing asks this first and measures only when a text may not fit.
#include "core/LabelModel.h"

#include <QString>
#include <optional>

// The greatest width, in twips, that the text may have at that size in the font a style names,
// bold or italic included, as a PDF page measures it: Latin, the common punctuation, kana, CJK
// ideographs and full-width forms have a bound in every font, and the IPA fonts the label
// faces are drawn with are known letter by letter. Nothing for a text with any other character
// (a control, a symbol of unknown width): it may be of any width.
std::optional<double> TextWidthBound(const QString& family, const QString& text, double points);

// The greatest height of a line (ascent and descent) at that size, in twips, in the font a
// style names, as a PDF page measures it. The label faces and the IPA fonts they are drawn
// with are known closely: a one-row box is drawn to their height. Any other font may be as
// tall as 1.54 em.
double LineHeightBound(const QString& family, double points);

// True when every text element drawn in this mode, its placeholders put in, sits in its box
// at its own size, one row for each of its lines, by those bounds: the renderer then neither
// shrinks nor shortens it and leaves no line out. False when a text may not fit, or when
// the style cannot be read well enough to say.
bool TextsSurelyFit(const LabelTexts& texts, const LabelStyle& style, PrintMode mode);
