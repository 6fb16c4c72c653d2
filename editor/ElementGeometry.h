#pragma once
// Where an element of a style stands, in the style's twips, and how a drag changes it: the
// canvas's hit tests, handles and moves, free of any window.
#include "core/LabelModel.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <optional>

// The rectangle an element covers: a line's two ends, a box or a picture, a circle's square, a text from its
// corner to its box (or to an estimate of its first lines when it has none).
QRectF ElementBounds(const StyleElement& element, const StyleFont& font);

// True when the point (twips) is on the element: within `slack` twips of a line or an outline,
// or inside a text's or a picture's rectangle.
bool HitsElement(const StyleElement& element, const StyleFont& font, QPointF point, double slack);

// The grips a selected element offers, in twips: a line's two ends; a box's four corners; a
// circle's rim point to the right of its centre; a text box's lower-right corner.
enum class Grip { None, Start, End, TopLeft, TopRight, BottomLeft, BottomRight, Radius, TextBox };
struct GripPlace {
    Grip Kind = Grip::None;
    QPointF Place;
};
QList<GripPlace> ElementGrips(const StyleElement& element, const StyleFont& font);

// The element moved by whole twips; a value that is not a number stays as it is.
StyleElement MovedElement(const StyleElement& element, int dx, int dy);

// The element with the grip dragged to the point (twips, whole numbers).
StyleElement GrippedElement(const StyleElement& element, Grip grip, QPoint to);

// The number in a value, when the whole value is one.
std::optional<double> ValueNumber(const StyleElement& element, int index);
