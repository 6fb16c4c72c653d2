#pragma once
// The kinds of label a MiniDisc takes (the face on the disc, the spine on its edge, the card in
// the case) and the parts of a style: where in the style's own coordinates each kind lies. A
// sheet's grid says which kind its positions take; a style's parts say what it draws for each.
#include <QList>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

enum class LabelKind : std::int8_t {
    Any = 0,   // a grid that names no kind takes a whole label, as sheets always did
    Face,
    Spine,
    Card,
};

// The word of the files: "FACE", "SPINE", "CARD"; empty for Any.
QString KindKey(LabelKind kind);
// The word read back, in capitals as written; nothing for any other text.
std::optional<LabelKind> KindFromKey(QStringView key);
// How a kind is named to the user.
QString KindName(LabelKind kind);

// One part of a style: the rectangle, twips in the style's coordinates (before its origin),
// that the part of that kind fills. X1 <= X2 and Y1 <= Y2.
struct StylePart {
    LabelKind Kind = LabelKind::Any;
    std::int32_t X1 = 0;
    std::int32_t Y1 = 0;
    std::int32_t X2 = 0;
    std::int32_t Y2 = 0;
    std::int32_t Width() const { return X2 - X1; }
    std::int32_t Height() const { return Y2 - Y1; }
    bool operator==(const StylePart&) const = default;
};

// A style has at most one part of each kind: a later part of a kind replaces the earlier one,
// so a line read twice (a line without "=" after it) changes nothing.
void SetPart(QList<StylePart>& parts, const StylePart& part);
