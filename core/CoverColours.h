#pragma once
// The colours a label takes from its cover: the cover's dominant colour as the background of
// its boxes, and a text colour that reads on it.
#include "core/DrawingSurface.h"
#include "core/LabelModel.h"

#include <QImage>
#include <optional>

struct CoverColours {
    Rgb Background;
    Rgb Text;
};

// The colour that covers most of the picture, averaged over its shade; none for a null image.
std::optional<Rgb> DominantColour(const QImage& image);
// The dominant colour and a text colour with a contrast ratio of at least 4.5 to it.
std::optional<CoverColours> ColoursOfCover(const QImage& image);

// Every box of the style filled with the background, every line, circle, outline and text in
// the text colour. Pictures keep their own colours.
void ApplyCoverColours(LabelStyle& style, const CoverColours& colours);
