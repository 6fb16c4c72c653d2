#pragma once
// What the renderer draws on: a printer page, the preview picture, a recording for tests.
// Positions and lengths are twips (1440 an inch); font sizes are points.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

class Picture;

struct Rgb {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
    bool operator==(const Rgb&) const = default;
};

// A font as a text element asks for it, for measuring a text before it is printed.
struct TextFont {
    QString Name;
    float Points = 9.0f;
    bool Bold = false;
    bool Italic = false;
};

// Twips. Width: how far the text advances; Height: the font's ascent and descent, the band a
// printed line fills below its top-left corner.
struct TextExtent {
    double Width = 0.0;
    double Height = 0.0;
};

enum class PictureFit : std::int16_t {
    Cover = 0,     // fills the box; what reaches beyond it is cut off
    Contain = 1,   // the whole picture, as large as the box lets it be
};

// Where a picture goes, in twips of the surface. Box: the element's rectangle, which nothing of
// the picture leaves. Frame: the rectangle the whole picture is scaled to, aligned in the box;
// for a cover it reaches beyond the box on two sides.
struct PicturePlacement {
    std::array<std::int32_t, 4> Box{};     // X1 Y1 X2 Y2, X1 <= X2 and Y1 <= Y2
    std::array<std::int32_t, 4> Frame{};
    PictureFit Fit = PictureFit::Cover;
};

// A stand-in for a surface without fonts: a full em for every character but the half-width
// ones (Latin letters and half-width katakana), which take half; one em high.
TextExtent FixedPitchExtent(const TextFont& font, const QString& text);

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;
    virtual void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) = 0;
    // The outline of the rectangle with these opposite corners; the inside is untouched.
    virtual void DrawBox(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) = 0;
    // The same rectangle, outline and inside in the colour.
    virtual void FillBox(float x1, float y1, float x2, float y2, Rgb colour) = 0;
    // Angles in radians within -2pi..2pi, counter-clockwise from three o'clock as seen on the
    // page; equal angles draw the whole circle; a negative angle stands for its absolute
    // value and adds a line from the centre to that end of the arc.
    virtual void DrawArc(std::int32_t cx, std::int32_t cy, std::int16_t radius, float start, float end) = 0;
    // Where the top-left corner of the next printed line goes.
    virtual void SetCurrentX(double x) = 0;
    virtual void SetCurrentY(double y) = 0;
    virtual void SetFontName(const QString& name) = 0;
    virtual void SetFontSize(float points) = 0;
    // The size the surface really uses, which may differ slightly from the one set.
    virtual float FontSize() const = 0;
    virtual void SetFontBold(bool on) = 0;
    virtual void SetFontItalic(bool on) = 0;
    // Draws the text on a transparent background at the current position, then moves the
    // position to the start of the next line.
    virtual void PrintLine(const QString& text) = 0;
    // The text as PrintLine would set it in this font, with the face and size the surface
    // would really use. Measuring leaves the current font and position alone.
    virtual TextExtent MeasureText(const TextFont& font, const QString& text) const = 0;
    // What MeasureText depends on besides the font and the text: surfaces of one key measure
    // every text alike, so a text laid out on one is laid out alike on the other. Empty for a
    // surface whose measures are not to be kept (core/KeptLayouts.h).
    virtual QString MeasureKey() const { return QString(); }
    // Until EndTurn, everything drawn is turned a quarter turn clockwise about (x, y), texts
    // included: a spine laid out along its length goes so on a position that stands upright.
    virtual void BeginTurn(std::int32_t x, std::int32_t y) = 0;
    virtual void EndTurn() = 0;
    // The colour of the lines, outlines and texts drawn afterwards; none gives back the
    // surface's own foreground (black on paper, the window's text colour in a preview).
    virtual void SetColour(std::optional<Rgb> colour) = 0;
    virtual void DrawImage(const PicturePlacement& at, const Picture& picture) = 0;
};

// A surface that draws nothing: where drawing goes when there is nowhere to draw, so a caller
// can still run to its end and report why. The size set is the size read back.
class NullSurface : public DrawingSurface {
public:
    void DrawLine(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void DrawBox(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void FillBox(float, float, float, float, Rgb) override {}
    void DrawArc(std::int32_t, std::int32_t, std::int16_t, float, float) override {}
    void SetCurrentX(double) override {}
    void SetCurrentY(double) override {}
    void SetFontName(const QString&) override {}
    void SetFontSize(float points) override { size_ = points; }
    float FontSize() const override { return size_; }
    void SetFontBold(bool) override {}
    void SetFontItalic(bool) override {}
    void PrintLine(const QString&) override {}
    TextExtent MeasureText(const TextFont& font, const QString& text) const override
    {
        return FixedPitchExtent(font, text);
    }
    void BeginTurn(std::int32_t, std::int32_t) override {}
    void EndTurn() override {}
    void SetColour(std::optional<Rgb>) override {}
    void DrawImage(const PicturePlacement&, const Picture&) override {}

private:
    float size_ = 0;
};
