#pragma once
// A surface that writes every call the renderer makes as one line of text, for seeing exactly
// what a style draws. It offers every font size, so a size reads back exactly as it was set.
#include "core/DrawingSurface.h"

class QIODevice;

class TraceSurface : public DrawingSurface {
public:
    explicit TraceSurface(QIODevice& out) : out_(out) {}

    void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void DrawBox(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void FillBox(float x1, float y1, float x2, float y2, Rgb colour) override;
    void DrawArc(std::int32_t cx, std::int32_t cy, std::int16_t radius, float start, float end) override;
    void SetCurrentX(double x) override;
    void SetCurrentY(double y) override;
    void SetFontName(const QString& name) override;
    void SetFontSize(float points) override;
    float FontSize() const override { return size_; }
    void SetFontBold(bool on) override;
    void SetFontItalic(bool on) override;
    void PrintLine(const QString& text) override;

    // A line of the tool's own: "NewPage" between copies, "Failed ..." after a failed draw.
    void Write(const QByteArray& line);

private:
    QIODevice& out_;
    float size_ = 0;
};
