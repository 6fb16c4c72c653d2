/*
 * Finds where a text without a box really lands by letting the renderer draw it onto a recording
 * surface and replaying the recorded calls. The replay keeps a current position and font, because
 * a printed line takes both from the calls before it. Each line is measured with the caller's
 * measure, and the rectangles are united into one.
 */
#include "editor/DrawnText.h"

#include "core/DrawLabel.h"
#include "core/ElementColour.h"
#include "core/RecordingSurface.h"
#include "core/TextBox.h"

#include <memory>

QRectF DrawnTextBounds(const LabelStyle& style, int element, const LabelTexts& texts, PrintMode mode,
                       const TextMeasure& measure)
{
    if (element < 0 || element >= style.ElementCount())
        return {};
    const StyleElement& e = style.Elements[static_cast<std::size_t>(element)];
    // With an empty result, EditorCanvas falls back on the bounds the element's values give.
    if (e.Kind != Kind_TEX || ReadTextBox(TextBoxPart(e.Values[8])))
        return {};
    // The text alone: its lines do not depend on the elements around it.
    auto alone = std::make_unique<LabelStyle>(style);
    // e refers to the caller's style, not to the copy, so this cannot overwrite what it reads.
    alone->Elements[0] = e;
    alone->Elements[1].Kind = Kind_None;
    RecordingSurface surface;
    surface.MeasureRule = measure;
    if (!DrawLabel(texts, surface, 1.0f, 0, 0, *alone, mode).Ok)
        return {};
    TextFont font;
    double x = 0.0;
    double y = 0.0;
    QRectF covered;
    for (const SurfaceCall& call : surface.Calls) {
        switch (call.Op) {
        case SurfaceOp::CurrentX: x = call.Position; break;
        case SurfaceOp::CurrentY: y = call.Position; break;
        case SurfaceOp::FontName: font.Name = call.Text; break;
        case SurfaceOp::FontSize: font.Points = call.Real[0]; break;
        case SurfaceOp::FontBold: font.Bold = call.On; break;
        case SurfaceOp::FontItalic: font.Italic = call.On; break;
        case SurfaceOp::PrintLine: {
            const TextExtent extent = measure(font, call.Text);
            const QRectF line(x, y, extent.Width, extent.Height);
            covered = covered.isNull() ? line : covered.united(line);
            break;
        }
        default: break;
        }
    }
    // The renderer adds the style's origin; the editor's coordinates are the values themselves.
    return covered.translated(-static_cast<double>(style.OriginX), -static_cast<double>(style.OriginY));
}
