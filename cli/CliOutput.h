#pragma once
// The file render and sheet write, by the ending of its name: a PDF with a page for each page
// drawn, a PNG of the first page, or an SVG picture of its pages one below the other. The
// command says what its pages are and draws each; writing them is the same for both.
#include <QPageLayout>
#include <QSize>
#include <functional>

class QPainter;
struct CliSession;

// What a high-resolution printer has: the PDF's resolution, and that of the page the traces
// measure texts on.
constexpr int PdfResolution = 1200;

// The most pixels of a PNG: an A4 or Letter page at the highest --dpi, about 600 MB in memory.
constexpr qint64 MaxPngPixels = 150'000'000;

struct DrawnPages {
    QPageLayout PdfPage;                            // the paper of each page of a PDF
    std::function<QSize(double dpi)> PaperPixels;   // the paper at dpi, for a PNG and an SVG
    int Count = 1;                                  // the pages of a PDF
    int PicturePages = 1;                           // the pages an SVG stacks
    int PngDpi = 300;
    // Each page in a state of the painter of its own, moved down by the pages above it (the
    // sheet's pages); otherwise every page is drawn in the one state the painter starts in,
    // which writes other bytes.
    bool PagesApart = false;
    // Draws one page at dpi. False when it cannot be drawn: the command keeps why.
    std::function<bool(QPainter& painter, double dpi, int page)> DrawPage;
};

// Writes the pages into the file the command line names, through a ReplacingFile: an older
// file is replaced only by a whole new one. A page that cannot be drawn is told by
// tellDrawFailure, a file that cannot be written with its reason; nothing is left behind.
// Exit_Success or Exit_FileFailed.
int WriteDrawnPages(CliSession& session, const DrawnPages& pages, const std::function<void()>& tellDrawFailure);
