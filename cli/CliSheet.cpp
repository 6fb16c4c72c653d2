// sheet: labels placed on sheets as the sheet print places them, into a PDF, PNG or SVG file,
// or as the trace of the surface calls.
#include "cli/CliCommands.h"
#include "cli/CliJson.h"
#include "cli/CliOutput.h"
#include "cli/CliSession.h"
#include "cli/CliSheets.h"
#include "core/Calibration.h"
#include "core/PainterSurface.h"
#include "core/RecordingSurface.h"
#include "core/Units.h"
#include "sheets/SheetLabelFile.h"
#include "sheets/SheetPages.h"
#include "styles/StyleLibrary.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <memory>

namespace {

QString OneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

QSize PaperPixels(const SheetStock& sheet, double dpi)
{
    return QSize(qRound(sheet.PaperWidth * dpi / TwipsPerInch), qRound(sheet.PaperHeight * dpi / TwipsPerInch));
}

int Trace(CliSession& session, const SheetJob& job, const SheetRun& run, const Calibration& scale)
{
    // Texts are measured on a PDF page like the one the sheet writes, so the sizes and the
    // shortened texts the trace shows are those of the PDF.
    QBuffer nowhere;
    QPdfWriter measured(&nowhere);
    measured.setResolution(PdfResolution);
    const DeviceTextMeasure measure(&measured, measured.resolution());
    for (qsizetype page = 0; page < run.Pages.size(); ++page) {
        if (page > 0)
            session.Out.write("NewPage\n");
        RecordingSurface surface;
        surface.MeasureRule = measure;
        CalibratedSurface scaled(surface, scale);
        const SheetDrawn drawn = DrawSheetPage(job, run.Pages[page], scaled);
        QByteArray text;
        for (const SurfaceCall& call : surface.Calls) {
            text += CallLine(call).toUtf8();
            text += '\n';
        }
        session.Out.write(text);
        if (!drawn.Ok) {
            session.Out.write(QStringLiteral("Failed %1 %2\n").arg(drawn.Draw.Element).arg(OneLine(drawn.Draw.Reason)).toUtf8());
            session.Fail(job.Labels[static_cast<std::size_t>(drawn.Label)].Name, OneLine(DrawFailureMessage(drawn.Draw)));
            return Exit_FileFailed;
        }
    }
    return Exit_Success;
}

}  // namespace

int RunSheet(CliSession& session)
{
    const CliOptions& options = session.Options;
    SheetJob job;
    std::unique_ptr<StyleTable> library;
    int status = Exit_Success;
    if (!BuildSheetJob(session, job, library, &status))
        return status;
    // A one-off scale scales the paper's drawing about its corner, as on a printer.
    const Calibration scale{PrintOffset{}, options.ScaleX.value_or(1.0), options.ScaleY.value_or(1.0)};
    const SheetRun run = LayoutSheetJob(job);
    // A label drawn with another style, or one that runs over its positions, is told and still
    // printed; one that cannot go on the sheet stops the command, its trace too.
    if (run.Plans) {
        for (std::size_t i = 0; i < run.Plans->Labels.size(); ++i) {
            const SheetLabelPlan& plan = run.Plans->Labels[i];
            if (!plan.Refusal.isEmpty()) {
                session.Fail(job.Labels[i].Name, OneLine(plan.Refusal));
                return Exit_FileFailed;
            }
            if (plan.Substitute > 0)
                session.Fail(job.Labels[i].Name, QCoreApplication::translate("CliSheet", "スタイルがシートに合わないので，スタイル %1「%2」で描きます．").arg(plan.Substitute).arg(OneLine(plan.StyleName)));
            else if (plan.Overflows)
                session.Fail(job.Labels[i].Name, OverflowWarning() + QStringLiteral("．"));
        }
    }
    // Told once a label, however many times it is placed, for the style it is drawn with.
    for (std::size_t i = 0; i < job.Labels.size(); ++i) {
        const SheetLabel& label = job.Labels[i];
        const int substitute = run.Plans && i < run.Plans->Labels.size() ? run.Plans->Labels[i].Substitute : 0;
        const LabelStyle& style = job.StyleForAll ? *job.StyleForAll
                                  : substitute > 0 && job.Library ? job.Library->Slots[static_cast<std::size_t>(substitute)]
                                                                  : label.Style;
        WarnCutTexts(session, label.Name, DrawMeasuredAsPdf(label.Texts, style, Mode_Sticker));
    }

    if (options.Trace)
        return Trace(session, job, run, scale);

    const SheetDrawn checked = CheckSheetJob(job, run);
    if (!checked.Ok) {
        session.Fail(job.Labels[static_cast<std::size_t>(checked.Label)].Name, OneLine(DrawFailureMessage(checked.Draw)));
        return Exit_FileFailed;
    }
    DrawnPages pages;
    const QPageSize paper(QSizeF(job.Sheet.PaperWidth / 20.0, job.Sheet.PaperHeight / 20.0), QPageSize::Point);
    pages.PdfPage = QPageLayout(paper, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    pages.PaperPixels = [&job](double dpi) { return PaperPixels(job.Sheet, dpi); };
    pages.Count = static_cast<int>(run.Pages.size());
    pages.PicturePages = pages.Count;
    pages.PagesApart = true;
    SheetDrawn failure;
    pages.DrawPage = [&job, &run, &failure, &scale](QPainter& painter, double dpi, int page) {
        // Black in the device's thinnest line, as the print commands draw on a printer.
        PainterSurface painted(painter, dpi, QColor(Qt::black));
        CalibratedSurface surface(painted, scale);
        const SheetDrawn drawn = DrawSheetPage(job, run.Pages[page], surface);
        if (!drawn.Ok)
            failure = drawn;
        return drawn.Ok;
    };
    return WriteDrawnPages(session, pages, [&] {
        session.Fail(job.Labels[static_cast<std::size_t>(failure.Label)].Name, OneLine(DrawFailureMessage(failure.Draw)));
    });
}
