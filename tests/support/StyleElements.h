#pragma once
// Style elements written out value by value, for the tests of the style editor and writer.
#include "core/Document.h"

#include <QStringList>
#include <memory>

inline StyleElement Element(ElementKind kind, const QStringList& values)
{
    StyleElement e;
    e.Kind = kind;
    for (int i = 0; i < values.size(); ++i)
        e.Values[static_cast<std::size_t>(i)] = values[i];
    return e;
}

// A line, a box, a circle and a text with a box, in that order.
inline std::unique_ptr<LabelStyle> FourElements()
{
    auto style = std::make_unique<LabelStyle>();
    style->Name = QStringLiteral("four");
    style->Elements[0] = Element(Kind_LIN, {"3", "0", "0", "1000", "0"});
    style->Elements[1] = Element(Kind_BOX, {"3", "100", "100", "600", "400"});
    style->Elements[2] = Element(Kind_CIR, {"1", "2000", "1000", "200", "0", "360"});
    style->Elements[3] = Element(Kind_TEX, {"2", "150", "130", "-1", "12", "1", "0", "{TIT}", "2000x300"});
    return style;
}

// The first count values of the element.
inline QStringList Values(const StyleElement& e, int count)
{
    QStringList v;
    for (int i = 0; i < count; ++i)
        v << e.Values[static_cast<std::size_t>(i)];
    return v;
}
