/*
 * Maps label kinds to file words and user-facing names, and keeps a style's list of parts.
 * KindFromKey compares against what KindKey returns, so the words are spelled in one place only.
 */
#include "core/LabelParts.h"

#include <QCoreApplication>

QString KindKey(LabelKind kind)
{
    switch (kind) {
    case LabelKind::Face: return QStringLiteral("FACE");
    case LabelKind::Spine: return QStringLiteral("SPINE");
    case LabelKind::Card: return QStringLiteral("CARD");
    case LabelKind::Any: break;
    }
    return QString();
}

std::optional<LabelKind> KindFromKey(QStringView key)
{
    // Any is left out, so no text reads back as Any.
    for (const LabelKind kind : {LabelKind::Face, LabelKind::Spine, LabelKind::Card}) {
        if (key == KindKey(kind))
            return kind;
    }
    return std::nullopt;
}

QString KindName(LabelKind kind)
{
    switch (kind) {
    case LabelKind::Face: return QCoreApplication::translate("LabelParts", "面");
    case LabelKind::Spine: return QCoreApplication::translate("LabelParts", "背");
    case LabelKind::Card: return QCoreApplication::translate("LabelParts", "カード");
    case LabelKind::Any: break;
    }
    return QString();
}

void SetPart(QList<StylePart>& parts, const StylePart& part)
{
    // Replaced in place, a kind keeps its position in the list.
    for (StylePart& kept : parts) {
        if (kept.Kind == part.Kind) {
            kept = part;
            return;
        }
    }
    parts.append(part);
}
