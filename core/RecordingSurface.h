#pragma once
// A surface that draws nothing and keeps every call with its arguments: for tests, and for
// the command-line tool's trace of what a label would draw.
#include "core/DrawingSurface.h"

#include <QList>
#include <QStringList>
#include <array>
#include <functional>

enum class SurfaceOp {
    FillBox,
    DrawLine,
    DrawBox,
    DrawArc,
    CurrentX,
    CurrentY,
    FontName,
    FontSize,
    FontBold,
    FontItalic,
    PrintLine,
    Turn,
    EndTurn,
    Colour,
    DrawImage,
};

// One call. Which fields hold its arguments depends on the operation:
// DrawLine, DrawBox: Int 0..3 = X1 Y1 X2 Y2. DrawArc: Int 0..2 = X Y radius, Real 0..1 = start
// and end angle. FillBox: Real 0..3 = X1 Y1 X2 Y2 and Colour. CurrentX, CurrentY: Position.
// FontSize: Real 0. FontBold, FontItalic: On. FontName, PrintLine: Text. Colour: On (a colour
// is set) and Colour. DrawImage: Int 0..3 = the frame, Box = the box, On = contain, Text = the
// picture's SHA-256. Turn: Int 0..1 = X Y.
struct SurfaceCall {
    SurfaceOp Op = SurfaceOp::DrawLine;
    std::array<std::int32_t, 4> Int{};
    std::array<float, 4> Real{};
    std::array<std::int32_t, 4> Box{};
    double Position = 0.0;
    Rgb Colour;
    bool On = false;
    QString Text;
};

// One call as a line: the operation's name and its arguments, numbers in the shortest form
// that reads back to the same value of their type, texts as JSON strings, for example
// "DrawArc 100 200 50 0 1.5707" or "PrintLine \"Abc\"".
QString CallLine(const SurfaceCall& call);

class RecordingSurface final : public DrawingSurface {
public:
    QList<SurfaceCall> Calls;
    // How often FontSize() was read.
    mutable int FontSizeReads = 0;
    // The size FontSize() reports for a size set; by default exactly the size set. A test can
    // stand in a device that offers only some sizes.
    std::function<float(float)> SizeRule;
    // How texts measure; by default the fixed-pitch stand-in. The command-line trace measures
    // as the printer page does (DeviceTextMeasure), so it shows the sizes and texts the page
    // would hold.
    std::function<TextExtent(const TextFont&, const QString&)> MeasureRule;

    QStringList Lines() const;
    void Clear() { Calls.clear(); FontSizeReads = 0; }

    void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void DrawBox(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void FillBox(float x1, float y1, float x2, float y2, Rgb colour) override;
    void DrawArc(std::int32_t cx, std::int32_t cy, std::int16_t radius, float start, float end) override;
    void SetCurrentX(double x) override;
    void SetCurrentY(double y) override;
    void SetFontName(const QString& name) override;
    void SetFontSize(float points) override;
    float FontSize() const override;
    void SetFontBold(bool on) override;
    void SetFontItalic(bool on) override;
    void PrintLine(const QString& text) override;
    TextExtent MeasureText(const TextFont& font, const QString& text) const override;
    void BeginTurn(std::int32_t x, std::int32_t y) override;
    void EndTurn() override;
    void SetColour(std::optional<Rgb> colour) override;
    void DrawImage(const PicturePlacement& at, const Picture& picture) override;

private:
    float size_ = 9.0f;
};

// A text as a JSON string literal: quotes, backslashes and control characters escaped, every
// other character as it is.
QString JsonString(const QString& text);
