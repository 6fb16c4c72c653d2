#pragma once
// A printer for tests: it keeps every page the program drew as a recording of the surface
// calls on it, and counts the page and document ends. Pages begin the way the real printer's
// do: the first surface call after the start or after a page end begins a page, so a document
// end right after a page end adds no page.
#include "core/RecordingSurface.h"
#include "platform/Platform.h"

#include <QList>
#include <QStringList>
#include <deque>

class RecordingPrinter : public Printer {
public:
    RecordingPrinter() : gate_(*this) {}

    // --- the script ---
    bool FailEndDoc = false;      // EndDoc reports failure with FailReason
    QString FailReason = QStringLiteral("プリンタが応答しません．");
    bool ToFile = false;          // the printer writes to File, as a PDF output does
    QString File;
    QPoint Corner;                // its printable area's corner on the paper, twips

    // --- what happened ---
    std::deque<RecordingSurface> Pages;   // every page begun, in order, of all documents
    QList<int> DocumentPages;             // the page count of each ended document
    int NewPageCalls = 0;
    int EndDocCalls = 0;
    bool DocumentOpen() const { return open_; }

    int PageCount() const { return static_cast<int>(Pages.size()); }
    // The calls of one page as lines ("DrawLine 467 567 667 567", "PrintLine \"Abc\"").
    QStringList Lines(int page) const;
    // Those that start with the operation's name.
    QStringList LinesOf(int page, const QString& op) const;

    // Printer
    DrawingSurface& Surface() override { return gate_; }
    void NewPage() override;
    bool EndDoc() override;
    QString ErrorText() const override { return error_; }
    QPoint PrintableCorner() const override { return Corner; }
    bool WritesToFile() const override { return ToFile; }
    QString OutputFile() const override { return File; }
    void SetOutputFile(const QString& path) override { File = path; }

private:
    // Passes each call to the page it belongs on, beginning that page first.
    class Gate : public DrawingSurface {
    public:
        explicit Gate(RecordingPrinter& owner) : owner_(owner) {}
        void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override { owner_.Page().DrawLine(x1, y1, x2, y2); }
        void DrawBox(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override { owner_.Page().DrawBox(x1, y1, x2, y2); }
        void FillBox(float x1, float y1, float x2, float y2, Rgb colour) override { owner_.Page().FillBox(x1, y1, x2, y2, colour); }
        void DrawArc(std::int32_t cx, std::int32_t cy, std::int16_t radius, float start, float end) override { owner_.Page().DrawArc(cx, cy, radius, start, end); }
        void SetCurrentX(double x) override { owner_.Page().SetCurrentX(x); }
        void SetCurrentY(double y) override { owner_.Page().SetCurrentY(y); }
        void SetFontName(const QString& name) override { owner_.Page().SetFontName(name); }
        void SetFontSize(float points) override { owner_.Page().SetFontSize(points); }
        float FontSize() const override { return owner_.Page().FontSize(); }
        void SetFontBold(bool on) override { owner_.Page().SetFontBold(on); }
        void SetFontItalic(bool on) override { owner_.Page().SetFontItalic(on); }
        void PrintLine(const QString& text) override { owner_.Page().PrintLine(text); }
        TextExtent MeasureText(const TextFont& font, const QString& text) const override { return owner_.Page().MeasureText(font, text); }
        void BeginTurn(std::int32_t x, std::int32_t y) override { owner_.Page().BeginTurn(x, y); }
        void EndTurn() override { owner_.Page().EndTurn(); }
        void SetColour(std::optional<Rgb> colour) override { owner_.Page().SetColour(colour); }
        void DrawImage(const PicturePlacement& at, const Picture& picture) override { owner_.Page().DrawImage(at, picture); }

    private:
        RecordingPrinter& owner_;
    };

    RecordingSurface& Page();

    Gate gate_;
    bool open_ = false;
    bool pageEnded_ = false;
    int documentStart_ = 0;
    QString error_;
};
