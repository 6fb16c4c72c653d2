#include "cli/CliOutput.h"

#include "cli/CliArguments.h"
#include "cli/CliCommands.h"
#include "cli/CliSession.h"
#include "core/Units.h"
#include "platform/SafeReplace.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace {

enum class Written { Ok, DrawFailed, WriteFailed };

// Draws count pages into the painter: each on a new page of a paged device, or shift pixels
// below the one before it.
Written DrawPages(const DrawnPages& pages, QPainter& painter, double dpi, int count, QPagedPaintDevice* paged,
                  double shift)
{
    for (int page = 0; page < count; ++page) {
        // A new page only when there is something to draw on it: no empty page at the end.
        if (page > 0 && paged && !paged->newPage())
            return Written::WriteFailed;
        if (pages.PagesApart) {
            painter.save();
            painter.translate(0, shift * page);
        }
        const bool drawn = pages.DrawPage(painter, dpi, page);
        if (pages.PagesApart)
            painter.restore();
        if (!drawn)
            return Written::DrawFailed;
    }
    return Written::Ok;
}

// Every writer draws into the output device; whether its bytes all reached the disk is the
// device's to say when it is committed, since the writers do not look at their writes.
Written WritePdf(const DrawnPages& pages, QIODevice& output)
{
    QPdfWriter pdf(&output);
    pdf.setResolution(PdfResolution);
    pdf.setPageLayout(pages.PdfPage);
    pdf.setCreator(QStringLiteral("kovrina-cli"));
    QPainter painter;
    if (!painter.begin(&pdf))
        return Written::WriteFailed;
    const Written drawn = DrawPages(pages, painter, pdf.resolution(), pages.Count, &pdf, 0.0);
    const bool ended = painter.end();
    if (drawn != Written::Ok)
        return drawn;
    return ended ? Written::Ok : Written::WriteFailed;
}

Written WritePng(const DrawnPages& pages, QIODevice& output)
{
    const int dpi = pages.PngDpi;
    QImage image(pages.PaperPixels(dpi), QImage::Format_RGB32);
    if (image.isNull())
        return Written::WriteFailed;
    image.fill(Qt::white);
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    {
        QPainter painter(&image);
        const Written drawn = DrawPages(pages, painter, dpi, 1, nullptr, 0.0);
        if (drawn != Written::Ok)
            return drawn;
    }
    // Encoded in memory, then written: the PNG library would print its own complaint of a
    // failed write, and the tool's message says it better.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return Written::WriteFailed;
    return output.write(png) == png.size() ? Written::Ok : Written::WriteFailed;
}

// An SVG picture has no pages: they stand one below the other, each the paper's size. At
// 1440 dots an inch a dot is a twip: the picture's coordinates are the label's own.
Written WriteSvg(const DrawnPages& pages, QIODevice& output)
{
    const QSize paper = pages.PaperPixels(TwipsPerInch);
    const QSize whole(paper.width(), paper.height() * pages.PicturePages);
    QSvgGenerator svg;
    svg.setOutputDevice(&output);
    svg.setResolution(static_cast<int>(TwipsPerInch));
    svg.setSize(whole);
    svg.setViewBox(QRect(QPoint(0, 0), whole));
    svg.setTitle(QStringLiteral("Kovrina"));
    QPainter painter;
    if (!painter.begin(&svg))
        return Written::WriteFailed;
    const Written drawn = DrawPages(pages, painter, TwipsPerInch, pages.PicturePages, nullptr, paper.height());
    const bool ended = painter.end();
    if (drawn != Written::Ok)
        return drawn;
    return ended ? Written::Ok : Written::WriteFailed;
}

}  // namespace

int WriteDrawnPages(CliSession& session, const DrawnPages& pages, const std::function<void()>& tellDrawFailure)
{
    const QString& path = session.Options.Output;
    const QString format = RenderFormatOf(path);
    if (format == QLatin1String(".png")) {
        // A PNG is drawn whole in memory, four bytes a pixel: refused before anything is made.
        const QSize size = pages.PaperPixels(pages.PngDpi);
        if (static_cast<qint64>(size.width()) * size.height() > MaxPngPixels) {
            session.Fail(path, QCoreApplication::translate("CliOutput", "PNG の画素が多すぎます（%1 × %2 画素．%3 画素まで）．--dpi を小さくして下さい．")
                                   .arg(size.width())
                                   .arg(size.height())
                                   .arg(MaxPngPixels));
            return Exit_FileFailed;
        }
    }
    ReplacingFile output(path);
    if (const Result begun = output.Begin(); !begun) {
        session.Fail(path, begun.Reason());
        return Exit_FileFailed;
    }
    Written written = Written::WriteFailed;
    if (format == QLatin1String(".pdf"))
        written = WritePdf(pages, output);
    else if (format == QLatin1String(".png"))
        written = WritePng(pages, output);
    else
        written = WriteSvg(pages, output);
    switch (written) {
    case Written::DrawFailed:
        // Nothing half drawn is left behind; an older output stays as it was.
        tellDrawFailure();
        return Exit_FileFailed;
    case Written::WriteFailed: {
        // The device's own reason (a full disk) when it has one; the old file stays.
        const Result writes = output.WritesSoFar();
        session.Fail(path, writes ? QCoreApplication::translate("CliOutput", "書き込めませんでした．") : writes.Reason());
        return Exit_FileFailed;
    }
    case Written::Ok:
        break;
    }
    if (const Result committed = output.Commit(); !committed) {
        session.Fail(path, committed.Reason());
        return Exit_FileFailed;
    }
    return Exit_Success;
}
