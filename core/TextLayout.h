#pragma once
// The text of a box of the "w" or "t" form laid out: wrapped before it shrinks
// (core/TextWrap.h), or, in a box of the Table flow, its track lines as a table
// (core/TrackTable.h).
#include "core/TextWrap.h"

LaidText LayOutText(const QStringList& lines, double points, const TextFont& font, float scale,
                    std::int32_t pitch, const TextBox& box, const DrawingSurface& surface);
