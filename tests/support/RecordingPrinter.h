#pragma once
// A printer for tests: it keeps every page the program drew as the list of surface calls on
// it, one text per call ("DrawLine 467 567 667 567"), and counts the page and document ends.
// Pages begin the way the real printer's do: the first surface call after the start or after
// a page end begins a page, so a document end right after a page end adds no page.
#include "core/DrawingSurface.h"
#include "platform/Platform.h"

#include <QList>
#include <QStringList>

class RecordingPrinter : public Printer {
public:
    RecordingPrinter();

    // --- the script ---
    bool FailEndDoc = false;      // EndDoc reports failure with FailReason
    QString FailReason = QStringLiteral("プリンタが応答しません．");

    // --- what happened ---
    QList<QStringList> Pages;     // every page begun, in order, of all documents
    QList<int> DocumentPages;     // the page count of each ended document
    int NewPageCalls = 0;
    int EndDocCalls = 0;
    bool DocumentOpen() const { return open_; }

    // The calls of one page that start with the prefix ("DrawLine", "PrintLine").
    QStringList CallsOf(int page, const QString& prefix) const;

    // Printer
    DrawingSurface& Surface() override { return surface_; }
    void NewPage() override;
    bool EndDoc() override;
    QString ErrorText() const override { return error_; }

private:
    class PageSurface : public DrawingSurface {
    public:
        explicit PageSurface(RecordingPrinter& owner) : owner_(owner) {}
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

    private:
        RecordingPrinter& owner_;
    };

    void Record(const QString& call);

    PageSurface surface_;
    bool open_ = false;
    bool pageEnded_ = false;
    int documentStart_ = 0;
    QString error_;
    // The page's drawing state, as a printer keeps it from page to page of a document.
    double currentX_ = 0;
    double currentY_ = 0;
    float fontSize_ = 9;
};
