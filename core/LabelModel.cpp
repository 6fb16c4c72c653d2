#include "core/LabelModel.h"

#include "core/Numbers.h"

void StyleFont::SetSize(double points)
{
    // Fixed point with four places: 9.75 stays 9.75, 10.123456 becomes 10.1235.
    Size = RoundHalfEven(points * 10000.0) / 10000.0;
}

int LabelStyle::ElementCount() const
{
    int n = 0;
    while (n < MaxElements && IsDrawingKind(Elements[static_cast<std::size_t>(n)].Kind))
        ++n;
    return n;
}
