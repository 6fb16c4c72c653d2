#pragma once
// Texts that wrap in their box before they shrink: the "w" and "t" forms of a text element's
// value 8. The "W" and "WxH" forms keep to FitTextBox (core/TextBox.h).
#include "core/TextBox.h"

#include <QStringList>
#include <climits>
#include <functional>
#include <vector>

// One piece of a laid-out text: printed Dx surface twips right of the text's X, on row Row.
struct LaidPiece {
    double Dx = 0.0;
    int Row = 0;
    QString Text;
};

struct LaidText {
    double Points = 0.0;       // style points, before the scale
    // The size in twentieths of a point, and the text's own: the pitch shrinks in their
    // proportion.
    int Size = 1;
    int Own = 1;
    std::vector<LaidPiece> Pieces;
    int Rows = 0;
    bool Cut = false;          // a text was shortened, or lines were left out
    bool RowsLeftOut = false;  // rows beyond the box's height were left out (a wrapping box)
};


// Sizes of one wrapping text, in twentieths of a point, the steps a printer page sets them in;
// widths and heights in surface twips.
class TextGauge {
public:
    TextGauge(double points, const TextFont& font, float scale, std::int32_t pitch, const TextBox& box,
              const DrawingSurface& surface);

    int Own() const { return own_; }
    int Floor() const { return floor_; }
    double Points(int size) const { return size == own_ ? points_ : size / 20.0; }
    double Width(int size, const QString& text) const;
    double BoxWidth() const { return width_; }
    // The rows the box's height holds at that size: INT_MAX without a height.
    int Rows(int size) const;
    double PitchShare(int size) const { return static_cast<double>(size) / own_; }
    // The largest size from the floor to the own size at which fits holds, the floor when none
    // does. Widths grow nearly in step with the size, so the search starts at a guess.
    int Largest(int guess, const std::function<bool(int)>& fits) const;

    // The text broken into rows no wider than width, at line-break opportunities of the
    // Unicode rules (between words; between Japanese characters, but never before 。、」）
    // or after 「（); a word wider than a whole row breaks between its characters, and then
    // broken is set: a size at which words break is no fit while a smaller one is left.
    QStringList Wrap(int size, const QString& text, double width, bool* broken = nullptr) const;
    // The longest start of the text that fits width with "…" after it; whole: the text may
    // stay whole before the "…" (it continues on a row left out).
    QString Shortened(int size, const QString& text, double width, bool whole) const;

private:
    TextFont font_;
    float scale_;
    std::int32_t pitch_;
    const DrawingSurface& surface_;
    double points_;
    int own_;
    int floor_;
    double width_;
    double height_;
};

// The rule for a wrapping box: the text tries its own size; then it wraps to as many rows as
// the height holds at its pitch; only then it shrinks, still wrapping, down to the floor (60 %
// of points, not below 4 points); only then it is cut, and the last row shown ends in "…".
LaidText LayOutWrapped(const QStringList& lines, const TextGauge& gauge);
