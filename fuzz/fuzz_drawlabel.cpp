// The renderer on the recording surface with a style and texts from any bytes: it draws or
// stops with a reason, never crashes, and never hands the surface a number it cannot take.
// The input: a byte for the scale and the mode, the print offsets, the origin, the font size,
// then zero-terminated UTF-8 strings: the font name, the eight texts, and elements of a kind
// byte and nine values each.
#include "fuzz/FuzzSupport.h"

#include "core/DrawLabel.h"
#include "core/RecordingSurface.h"

#include <cmath>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzStart(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The scales the program draws at: the printer's, the preview's zoom steps.
    static constexpr float Scales[] = {1.0f, 0.5f, 0.25f, 2.0f, 1200.0f / 1440.0f, 96.0f / 1440.0f, 0.75f, 1.5f};
    static const std::unique_ptr<LabelStyle> style = std::make_unique<LabelStyle>();
    static RecordingSurface surface;

    FuzzBytes in(data, size);
    const std::uint8_t head = in.Byte();
    const float scale = Scales[head & 7];
    const PrintMode mode = static_cast<PrintMode>(1 + ((head >> 3) % 3));
    const std::int32_t offsetX = in.Int32();
    const std::int32_t offsetY = in.Int32();
    *style = LabelStyle{};
    style->OriginX = in.Int32();
    style->OriginY = in.Int32();
    style->Font.SetSize(static_cast<double>(in.Int32()) / 100.0);
    style->Font.Bold = (head & 0x40) != 0;
    style->Font.Italic = (head & 0x80) != 0;
    style->Font.Name = in.Text();
    LabelTexts texts;
    for (int i = 0; i < LabelFieldCount; ++i)
        texts[i] = in.Text();
    for (int e = 0; e < MaxElements && !in.Empty(); ++e) {
        StyleElement& element = style->Elements[static_cast<std::size_t>(e)];
        element.Kind = static_cast<std::int16_t>(in.Byte() % 6);
        for (int v = 0; v < StoredValueCount; ++v)
            element.Values[static_cast<std::size_t>(v)] = in.Text();
    }

    surface.Clear();
    const DrawResult result = DrawLabel(texts, surface, scale, offsetX, offsetY, *style, mode);
    if (!result.Ok) {
        FUZZ_CHECK(result.Element >= -1 && result.Element < MaxElements, "a failure names no element");
        FUZZ_CHECK(!result.Reason.isEmpty(), "a failure without a reason");
        FUZZ_CHECK(!DrawFailureMessage(result).isEmpty(), "a failure without a message");
    }
    for (const SurfaceCall& call : surface.Calls) {
        for (float r : call.Real)
            FUZZ_CHECK(std::isfinite(r), "the surface was given a number that is not finite");
        FUZZ_CHECK(std::isfinite(call.Position), "the surface was given a position that is not finite");
        if (call.Op == SurfaceOp::DrawArc)
            FUZZ_CHECK(std::fabs(call.Real[0]) <= 6.3f && std::fabs(call.Real[1]) <= 6.3f, "an arc angle beyond two pi");
    }
    surface.Clear();
    return 0;
}
