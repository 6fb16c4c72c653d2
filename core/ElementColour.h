#pragma once
// Colours of drawing elements. They live in values that older readers never look at, so a
// label with colours still draws, in black, wherever colours are unknown:
//   LIN value 5: the line; BOX value 5: the outline, value 6: the inside; CIR value 6: the
//   line; TEX value 8 after the box ("2676x300 #204080", or the colour alone): the text.
// A colour is written "#RRGGBB". Values carried over from the line before in a style file
// ("0", "-1", "{SUB}") are no colours, so the shipped styles stay black.
#include "core/DrawingSurface.h"
#include "core/LabelModel.h"

#include <QString>
#include <optional>

std::optional<Rgb> ReadColour(QStringView text);
QString ColourText(Rgb colour);

// TEX value 8: the box part as ReadTextBox reads it, and the colour after it.
QString TextBoxPart(const QString& value8);
std::optional<Rgb> TextColourPart(const QString& value8);
QString JoinTextValue(const QString& boxPart, std::optional<Rgb> colour);

// Which values of an element of this kind hold its colours; -1 where it has none.
int LineColourValue(int kind);
int FillColourValue(int kind);

std::optional<Rgb> LineColourOf(const StyleElement& element);
std::optional<Rgb> FillColourOf(const StyleElement& element);
// No colour clears the value (or, for a text, the colour after its box).
void SetLineColour(StyleElement& element, std::optional<Rgb> colour);
void SetFillColour(StyleElement& element, std::optional<Rgb> colour);

// The contrast ratio of two colours by their relative luminance, 1 to 21.
double ContrastRatio(Rgb a, Rgb b);
// A text colour for this background with a contrast ratio of at least 4.5: the background's
// own hue, darkened or lightened until it reads, or black or white where no shade of it does.
Rgb ReadableTextColour(Rgb background);
