#pragma once
// The shape of the box a text element may give: its size and how its lines use it. On its own
// so that what keeps laid-out texts by their box (core/KeptLayouts.h) needs none of the fitting
// in core/TextBox.h, which keeps its layouts there.

// How a text uses its box. Shrink: each line stays one line and all shrink together (the
// "W" and "WxH" forms). Wrap: lines break between words, or between characters for Japanese,
// before they shrink ("WxHw"). Table: the same, and lines that end in a length ("01 Title
// 3:45") keep their number at the left and their length at the right ("WxHt").
enum class TextFlow { Shrink, Wrap, Table };

// Style twips. Height 0: no limit downwards.
struct TextBox {
    double Width = 0.0;
    double Height = 0.0;
    TextFlow Flow = TextFlow::Shrink;
};
