// render: the label drawn with the one renderer, as the print commands draw it, into a PDF,
// PNG or SVG file of an A4 page, or as the trace of the surface calls.
#include "cli/CliCommands.h"
#include "cli/CliOutput.h"
#include "cli/CliSession.h"
#include "core/DrawLabel.h"
#include "core/Picture.h"
#include "core/PainterSurface.h"
#include "core/RecordingSurface.h"
#include "core/Units.h"
#include "files/LabelRead.h"
#include "platform/Platform.h"
#include "styles/StyleLibrary.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <memory>
#include <optional>

namespace {

// The plain-paper print places the label clear of the page header band; the sticker print
// uses the calibrated offsets, which the tool holds as 0 and 0.

struct RenderJob {
    LabelTexts Texts;
    const LabelStyle* Style = nullptr;
    float Scale = 1.0f;
    PrintOffset Offset;
    PrintMode Mode = Mode_PlainPaper;
    LabelPictures Pictures;
};

DrawResult DrawCopy(const RenderJob& job, DrawingSurface& surface)
{
    return DrawLabel(job.Texts, surface, job.Scale, job.Offset.X, job.Offset.Y, *job.Style, job.Mode, job.Pictures);
}

// A4 paper with its drawing origin at the paper's corner: a file has no printer margins.
QPageLayout PaperLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

// One line of text of a failure: a reason of several lines stays on the one line.
QString OneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

// The page of a PDF as the render writes it.
void SetUpPdf(QPdfWriter& pdf)
{
    pdf.setResolution(PdfResolution);
    pdf.setPageLayout(PaperLayout());
}

int Trace(CliSession& session, const RenderJob& job)
{
    // Texts are measured on a PDF page like the one a render writes, so the sizes and the
    // shortened texts the trace shows are those of the PDF.
    QBuffer nowhere;
    QPdfWriter page(&nowhere);
    SetUpPdf(page);
    const DeviceTextMeasure measure(&page, page.resolution());
    for (int copy = 0; copy < session.Options.Copies; ++copy) {
        if (copy > 0)
            session.Out.write("NewPage\n");
        RecordingSurface surface;
        surface.MeasureRule = measure;
        const DrawResult result = DrawCopy(job, surface);
        QByteArray text;
        for (const SurfaceCall& call : surface.Calls) {
            text += CallLine(call).toUtf8();
            text += '\n';
        }
        session.Out.write(text);
        if (copy == 0)
            WarnCutTexts(session, session.Options.Inputs.first(), result);
        if (!result.Ok) {
            session.Out.write(QStringLiteral("Failed %1 %2\n").arg(result.Element).arg(OneLine(result.Reason)).toUtf8());
            session.Fail(session.Options.Inputs.first(), OneLine(DrawFailureMessage(result)));
            return Exit_FileFailed;
        }
    }
    return Exit_Success;
}

QSize PaperPixels(double dpi)
{
    // In millimetres, which A4 is defined in: the size in inches is rounded to hundredths.
    const QSizeF mm = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    return QSize(qRound(mm.width() / 25.4 * dpi), qRound(mm.height() / 25.4 * dpi));
}

}  // namespace

int RunRender(CliSession& session)
{
    const CliOptions& options = session.Options;
    const QString& input = options.Inputs.first();
    LabelFileRead label;
    if (!session.ReadLabel(input, label))
        return Exit_FileFailed;
    std::unique_ptr<StyleTable> library;
    RenderJob job;
    job.Style = ChooseStyle(session, label, library);
    if (!job.Style)
        return Exit_FileFailed;
    job.Texts = label.Texts;
    // Picture elements name their files beside the library the style came from.
    const QString libraryPath = options.Library.isEmpty() ? ProgramFolderPath(QStringLiteral("Kovrina.sty")) : options.Library;
    job.Pictures = LabelPictures{SharedPictureOf(label.Picture), QFileInfo(libraryPath).absolutePath()};
    job.Scale = options.Scale;
    job.Mode = options.Mode;
    if (options.Offset)
        job.Offset = *options.Offset;
    else if (options.Mode == Mode_PlainPaper)
        job.Offset = PrintOffset{PlainPaperOffsetX, PlainPaperOffsetY};
    // Otherwise the sticker print's calibrated offsets, those of a first run: 0 and 0.

    if (options.Trace)
        return Trace(session, job);

    DrawnPages pages;
    pages.PdfPage = PaperLayout();
    pages.PaperPixels = PaperPixels;
    pages.Count = options.Copies;
    pages.PngDpi = options.Dpi;
    DrawResult failure;
    std::optional<DrawResult> first;
    pages.DrawPage = [&job, &failure, &first](QPainter& painter, double dpi, int) {
        // Black in the device's thinnest line, as the print commands draw on a printer.
        PainterSurface surface(painter, dpi, QColor(Qt::black));
        failure = DrawCopy(job, surface);
        if (!first)
            first = failure;
        return failure.Ok;
    };
    const int status = WriteDrawnPages(session, pages, [&] { session.Fail(input, OneLine(DrawFailureMessage(failure))); });
    // Every copy draws the same: the first tells what was cut.
    if (status == Exit_Success && first)
        WarnCutTexts(session, input, *first);
    return status;
}
