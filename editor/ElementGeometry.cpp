/*
 * Works out where a style element stands from its text values, and writes new values back after a
 * move or a grip drag. Values 1 and 2 are the position; what 3 and 4 mean depends on the kind: a
 * second point for lines, boxes and pictures, a radius in value 3 for circles, line pitch and
 * point size for texts. ElementBounds is the base on which hit tests, grips and corner drags
 * build. No state is kept between calls, and the editing functions change a copy and return it.
 */
#include "editor/ElementGeometry.h"

#include "core/DrawingSurface.h"
#include "core/ElementColour.h"
#include "core/Numbers.h"
#include "core/TextBox.h"

#include <QLineF>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

// A value that is not a number counts as 0 here, so a rectangle can still be computed. Shift asks
// ValueNumber itself, because it must not overwrite such a value.
double Value(const StyleElement& e, int i) { return ValueNumber(e, i).value_or(0.0); }

QString Number(double v) { return QString::number(static_cast<long long>(std::llround(v))); }

// Writes the sum as a whole number, halves going away from zero: "10.5" moved by 3 is 13.5 and
// becomes "14".
void Shift(StyleElement& e, int index, int by)
{
    if (const auto v = ValueNumber(e, index))
        e.Values[static_cast<std::size_t>(index)] = Number(*v + by);
}

// A text's size in points: its own, or the style's when it gives 0.
double TextPoints(const StyleElement& e, const StyleFont& font)
{
    const double own = Value(e, 4);
    return own > 0 ? own : (font.Size > 0 ? font.Size : 9.0);
}

// Placeholders stand for texts of a few characters; a column of tracks for several lines.
QRectF TextEstimate(const StyleElement& e, const StyleFont& font)
{
    static const QRegularExpression placeholder(QStringLiteral("\\{(TIT|SUB|TIM|SRC|ART|LB1|LB2|LB3|lt|gt)\\}"));
    QString text = e.Values[7];
    // Asked before the replacement below, which takes the {LB1} to {LB3} marks out of the text.
    const bool column = text.contains(QStringLiteral("{LB"));
    text.replace(placeholder, QStringLiteral("ABCDEFGHIJ"));
    const QStringList lines = text.split(u'\n');
    TextFont f;
    f.Name = font.Name;
    f.Points = static_cast<float>(TextPoints(e, font));
    double width = 0.0;
    for (const QString& line : lines)
        width = std::max(width, FixedPitchExtent(f, line).Width);
    // A point is 20 twips, so 9 points give an em of 180. Three lines without a pitch then stand
    // 180 + 180 * 2 = 540 high, and a track column 20 * 180 = 3600.
    const double em = f.Points * 20.0;
    const double pitch = Value(e, 3) > 0 ? Value(e, 3) : em;
    const double height = column ? pitch * 20 : em + pitch * (lines.size() - 1);
    return QRectF(Value(e, 1), Value(e, 2), std::max(width, em), height);
}

double DistanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double length2 = QPointF::dotProduct(d, d);
    // Clamping keeps the nearest point between the two ends instead of on the endless line through
    // them. When both ends coincide, t is 0 and the distance is taken to that point.
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / length2, 0.0, 1.0) : 0.0;
    return QLineF(p, a + t * d).length();
}

}  // namespace

std::optional<double> ValueNumber(const StyleElement& element, int index)
{
    return StrictNumber(element.Values[static_cast<std::size_t>(index)]);
}

QRectF ElementBounds(const StyleElement& e, const StyleFont& font)
{
    switch (e.Kind) {
    case Kind_LIN:
    case Kind_BOX:
    case Kind_PIC:
        // The two corners may be stored in either order; normalizing gives a positive width and
        // height, which the hit test and the corner grips rely on.
        return QRectF(QPointF(Value(e, 1), Value(e, 2)), QPointF(Value(e, 3), Value(e, 4))).normalized();
    case Kind_CIR: {
        const double r = std::fabs(Value(e, 3));
        return QRectF(Value(e, 1) - r, Value(e, 2) - r, 2 * r, 2 * r);
    }
    case Kind_TEX:
        if (const auto box = ReadTextBox(TextBoxPart(e.Values[8]))) {
            // A box can leave its height open; the estimated height of the text then stands in,
            // while the width stays the box's own.
            const double height = box->Height > 0 ? box->Height : TextEstimate(e, font).height();
            return QRectF(Value(e, 1), Value(e, 2), box->Width, height);
        }
        return TextEstimate(e, font);
    default:
        return QRectF();
    }
}

bool HitsElement(const StyleElement& e, const StyleFont& font, QPointF p, double slack)
{
    const QRectF bounds = ElementBounds(e, font);
    switch (e.Kind) {
    case Kind_LIN:
        return DistanceToSegment(p, QPointF(Value(e, 1), Value(e, 2)), QPointF(Value(e, 3), Value(e, 4))) <= slack;
    case Kind_BOX: {
        const QRectF outer = bounds.adjusted(-slack, -slack, slack, slack);
        // Only a band of `slack` on both sides of the outline counts, so a click in the middle of
        // a box misses it. A box 100 wide with a slack of 60 has an inner width of -20, which is
        // not valid, and its whole area then counts.
        const QRectF inner = bounds.adjusted(slack, slack, -slack, -slack);
        return outer.contains(p) && !(inner.isValid() && inner.contains(p));
    }
    case Kind_CIR:
        // Half the width of the square is the radius: with radius 500 and slack 60, distances from
        // 440 to 560 from the centre hit.
        return std::fabs(QLineF(p, bounds.center()).length() - bounds.width() / 2) <= slack;
    case Kind_TEX:
    case Kind_PIC:
        return bounds.adjusted(-slack, -slack, slack, slack).contains(p);
    default:
        return false;
    }
}

QList<GripPlace> ElementGrips(const StyleElement& e, const StyleFont& font)
{
    const QRectF r = ElementBounds(e, font);
    switch (e.Kind) {
    case Kind_LIN:
        return {{Grip::Start, QPointF(Value(e, 1), Value(e, 2))}, {Grip::End, QPointF(Value(e, 3), Value(e, 4))}};
    case Kind_BOX:
    case Kind_PIC:
        return {{Grip::TopLeft, r.topLeft()}, {Grip::TopRight, r.topRight()}, {Grip::BottomLeft, r.bottomLeft()},
                {Grip::BottomRight, r.bottomRight()}};
    case Kind_CIR:
        return {{Grip::Radius, QPointF(r.right(), r.center().y())}};
    case Kind_TEX:
        return {{Grip::TextBox, r.bottomRight()}};
    default:
        return {};
    }
}

StyleElement MovedElement(const StyleElement& element, int dx, int dy)
{
    StyleElement e = element;
    Shift(e, 1, dx);
    Shift(e, 2, dy);
    // Only these kinds keep a second point in values 3 and 4. Shifting them for a circle or a text
    // would change its radius, or its pitch and size.
    if (e.Kind == Kind_LIN || e.Kind == Kind_BOX || e.Kind == Kind_PIC) {
        Shift(e, 3, dx);
        Shift(e, 4, dy);
    }
    return e;
}

StyleElement GrippedElement(const StyleElement& element, Grip grip, QPoint to)
{
    StyleElement e = element;
    const auto set = [&e](int index, double v) { e.Values[static_cast<std::size_t>(index)] = Number(v); };
    switch (grip) {
    case Grip::Start:
        set(1, to.x());
        set(2, to.y());
        break;
    case Grip::End:
        set(3, to.x());
        set(4, to.y());
        break;
    case Grip::TopLeft:
    case Grip::TopRight:
    case Grip::BottomLeft:
    case Grip::BottomRight: {
        // The grip's corner follows the point; the opposite corner stays.
        const QRectF r = ElementBounds(element, StyleFont{});
        const bool left = grip == Grip::TopLeft || grip == Grip::BottomLeft;
        const bool top = grip == Grip::TopLeft || grip == Grip::TopRight;
        // With edges at 100 and 300, dragging the left one to 400 gives x1 = 400 and x2 = 300; the
        // min and max below store 300 and 400, so the corners stay ordered when the drag crosses
        // the opposite side.
        const double x1 = left ? to.x() : r.left();
        const double x2 = left ? r.right() : to.x();
        const double y1 = top ? to.y() : r.top();
        const double y2 = top ? r.bottom() : to.y();
        set(1, std::min(x1, x2));
        set(2, std::min(y1, y2));
        set(3, std::max(x1, x2));
        set(4, std::max(y1, y2));
        break;
    }
    case Grip::Radius: {
        const double r = QLineF(QPointF(Value(element, 1), Value(element, 2)), QPointF(to)).length();
        // A radius is 16 bits in the renderer.
        set(3, std::clamp(r, 1.0, 32767.0));
        break;
    }
    case Grip::TextBox: {
        // The corner in values 1 and 2 stays put, and the size never falls below 1 twip. From a
        // corner at 200, 300 a drag to 1200, 700 gives "1000x400" before the flow letter.
        const double w = std::max(1.0, to.x() - Value(element, 1));
        const double h = std::max(1.0, to.y() - Value(element, 2));
        // The box keeps its flow, and the text its colour: a wrapping text stays one.
        const std::optional<TextBox> was = ReadTextBox(TextBoxPart(e.Values[8]));
        e.Values[8] = JoinTextValue(Number(w) + u'x' + Number(h) + TextFlowLetter(was ? was->Flow : TextFlow::Shrink),
                                    TextColourPart(e.Values[8]));
        break;
    }
    case Grip::None:
        break;
    }
    return e;
}
