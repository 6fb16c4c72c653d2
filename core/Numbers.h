#pragma once
// Numbers held as texts, and rounding.
#include <QString>
#include <cstdint>
#include <optional>

// Nearest integer, halves to the even neighbour (2.5 gives 2, 3.5 gives 4, -2.5 gives -2).
double RoundHalfEven(double x);

struct NumberSyntax {
    bool Exponent = true;    // "1e3" reads as 1000
};

// The decimal number at the start of a text: leading blanks, an optional sign, digits with
// an optional "." and (when allowed) an exponent. A text that does not start with a number
// reads as 0. A number beyond the range of a double reads as the largest finite double of
// its sign, never as infinity.
double NumberAtStart(const QString& text, NumberSyntax syntax = {});

// The whole text, blanks around it allowed, as a decimal number (sign, digits, ".", exponent).
// Anything else, the empty text included, is no number.
std::optional<double> StrictNumber(const QString& text);

// x rounded halves-to-even when it fits the integer type, else nothing (NaN never fits).
std::optional<std::int16_t> RoundToInt16(double x);
std::optional<std::int32_t> RoundToInt32(double x);

// Rounded and clamped to the range: for readers that must not fail on absurd numbers.
std::int16_t ClampToInt16(double x);
std::int32_t ClampToInt32(double x);
