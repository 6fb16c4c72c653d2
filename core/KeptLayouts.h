#pragma once
// Texts laid out in their boxes, kept for the next drawing of the same text in the same box:
// a preview draws the label again at every change of another field, of the style or of the
// magnification, and laying out a column of tracks measures each title at several sizes.
// A layout depends only on its inputs and on how the surface measures, which the surface
// names by its MeasureKey; a surface without one has its texts laid out afresh every time.
#include "core/DrawingSurface.h"
#include "core/TextBoxShape.h"

#include <QHash>
#include <QStringList>
#include <optional>

struct TextLayoutKey {
    QStringList Lines;
    double Points = 0.0;
    QString FontName;
    bool Bold = false;
    bool Italic = false;
    float Scale = 1.0f;
    std::int32_t Pitch = 0;
    double BoxWidth = 0.0;
    double BoxHeight = 0.0;
    TextFlow Flow = TextFlow::Shrink;
    QString Measure;
    // Texts the layout itself writes ("…ほか 12 曲"), in the language of the moment.
    QString Own;
    bool operator==(const TextLayoutKey&) const = default;
};

inline size_t qHash(const TextLayoutKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.Lines, k.Points, k.FontName, k.Bold, k.Italic, k.Scale, k.Pitch, k.BoxWidth, k.BoxHeight,
                      static_cast<int>(k.Flow), k.Measure, k.Own);
}

// The key of a text on a surface; nothing when the surface keeps no layouts.
inline std::optional<TextLayoutKey> LayoutKeyOf(const QStringList& lines, double points, const TextFont& font, float scale,
                                                std::int32_t pitch, const TextBox& box, const DrawingSurface& surface,
                                                const QString& own = QString())
{
    QString measure = surface.MeasureKey();
    if (measure.isEmpty())
        return std::nullopt;
    return TextLayoutKey{lines,     points,     font.Name, font.Bold, font.Italic,        scale, pitch,
                         box.Width, box.Height, box.Flow,  std::move(measure), own};
}

// The layouts of one kind, at most Capacity of them: a full store starts again empty, as the
// program's other stores of measures do. Only the user-interface thread draws.
template <typename Layout>
class KeptLayouts {
public:
    static constexpr qsizetype Capacity = 2048;

    template <typename Make>
    Layout Get(const std::optional<TextLayoutKey>& key, Make&& make)
    {
        if (!key)
            return make();
        const auto it = kept_.constFind(*key);
        if (it != kept_.constEnd())
            return *it;
        Layout made = make();
        if (kept_.size() >= Capacity)
            kept_.clear();
        kept_.insert(*key, made);
        return made;
    }

private:
    QHash<TextLayoutKey, Layout> kept_;
};
