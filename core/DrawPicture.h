#pragma once
// The renderer's picture elements and element colours, beside DrawLabel.
//
// A picture element (kind 5) holds: value 0 the mode mask; 1 to 4 the corners of its box;
// 5 the fit, 0 cover (fills the box, cut at its edges) or 1 contain (whole, inside the box);
// 6 and 7 the alignment across and down, -1 left or top, 0 centre, 1 right or bottom;
// 8 the source: empty for the label's own picture, else a file name taken against the
// style library's folder. Without a picture there, nothing is drawn.
#include "core/DrawingSurface.h"
#include "core/LabelModel.h"
#include "core/Picture.h"

#include <QSize>
#include <optional>

// The frame of a picture of these pixels in the box (X1 Y1 X2 Y2, any order of the corners).
// align: below 0 left or top, 0 centre, above 0 right or bottom.
PicturePlacement PlacePicture(const std::array<std::int32_t, 4>& box, QSize pixels, PictureFit fit, int alignX,
                              int alignY);

// The picture an element's source names, or null.
SharedPicture PictureOfElement(const StyleElement& element, const LabelPictures& pictures);

struct ElementOutcome {
    bool Ok = true;
    QString Reason;
    QString ShownReason;
};

// Draws a picture element, the mode mask already passed.
ElementOutcome DrawPictureElement(const StyleElement& element, DrawingSurface& surface, float scale,
                                  std::int32_t originX, std::int32_t originY, const LabelPictures& pictures);

// The colour the surface draws in, set only when an element asks for another, and given back
// to the surface's own at the end of the label: a sheet draws many labels on one surface.
class ElementColours {
public:
    explicit ElementColours(DrawingSurface& surface) : surface_(surface) {}
    ~ElementColours();
    ElementColours(const ElementColours&) = delete;
    ElementColours& operator=(const ElementColours&) = delete;
    void Use(std::optional<Rgb> colour);

private:
    DrawingSurface& surface_;
    std::optional<Rgb> current_;
};
