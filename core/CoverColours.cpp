#include "core/CoverColours.h"

#include "core/ElementColour.h"

#include <QHash>
#include <array>

namespace {

// Small enough to count quickly, large enough that a thin frame or a line of type does not
// decide the colour of a whole cover.
constexpr int SampleSide = 64;
// Sixteen shades a channel: a photograph's gradient of one sky falls into a few of them.
constexpr int Shift = 4;

}  // namespace

std::optional<Rgb> DominantColour(const QImage& image)
{
    if (image.isNull())
        return std::nullopt;
    const QImage sample = image.scaled(SampleSide, SampleSide, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    struct Bucket {
        int Count = 0;
        std::array<long, 3> Sum{};
    };
    QHash<int, Bucket> buckets;
    for (int y = 0; y < sample.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(sample.constScanLine(y));
        for (int x = 0; x < sample.width(); ++x) {
            const int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
            Bucket& bucket = buckets[((r >> Shift) << 8) | ((g >> Shift) << 4) | (b >> Shift)];
            ++bucket.Count;
            bucket.Sum[0] += r;
            bucket.Sum[1] += g;
            bucket.Sum[2] += b;
        }
    }
    const Bucket* best = nullptr;
    int bestKey = 0;
    for (auto it = buckets.cbegin(); it != buckets.cend(); ++it) {
        // Ties go to the lower key, so the answer does not depend on the hash's order.
        if (!best || it->Count > best->Count || (it->Count == best->Count && it.key() < bestKey)) {
            best = &it.value();
            bestKey = it.key();
        }
    }
    if (!best || best->Count == 0)
        return std::nullopt;
    return Rgb{static_cast<int>(best->Sum[0] / best->Count), static_cast<int>(best->Sum[1] / best->Count),
               static_cast<int>(best->Sum[2] / best->Count)};
}

std::optional<CoverColours> ColoursOfCover(const QImage& image)
{
    const std::optional<Rgb> background = DominantColour(image);
    if (!background)
        return std::nullopt;
    return CoverColours{*background, ReadableTextColour(*background)};
}

void ApplyCoverColours(LabelStyle& style, const CoverColours& colours)
{
    const int count = style.ElementCount();
    for (int i = 0; i < count; ++i) {
        StyleElement& element = style.Elements[static_cast<std::size_t>(i)];
        if (element.Kind == Kind_BOX)
            SetFillColour(element, colours.Background);
        SetLineColour(element, colours.Text);
    }
}
