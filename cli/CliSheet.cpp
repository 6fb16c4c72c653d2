// sheets and sheet: the sheet file as JSON, and labels placed on sheets as the sheet print
// places them, into a PDF, PNG or SVG file, or as the trace of the surface calls.
#include "cli/CliCommands.h"
#include "cli/CliJson.h"
#include "cli/CliSession.h"
#include "core/PainterSurface.h"
#include "core/RecordingSurface.h"
#include "sheets/SheetLabelFile.h"
#include "sheets/SheetPages.h"
#include "platform/SafeReplace.h"
#include "styles/StyleLibrary.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QIODevice>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <memory>
#include <QSvgGenerator>

namespace {

constexpr double TwipsPerInch = 1440.0;
// What a high-resolution printer has, as the render's PDF.
constexpr int PdfResolution = 1200;

QString SheetsPath(const QString& given)
{
    return given.isEmpty() ? ProgramFolderPath(SheetFileName) : given;
}

// False, with the reason told, when the file cannot be used at all; lines it passed over are
// told one each, and the rest of the file is used.
bool ReadSheets(CliSession& session, const QString& path, SheetFileRead* read)
{
    *read = ReadSheetFile(path);
    if (!read->Ok) {
        session.Fail(path, read->Reason);
        return false;
    }
    for (const SheetFileProblem& problem : read->Problems)
        session.Fail(path, QCoreApplication::translate("CliSheet", "%1 行目：%2").arg(problem.Line).arg(problem.Text));
    return true;
}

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

enum class Written { Ok, DrawFailed, WriteFailed };

// Draws the pages into the painter: each on a new page of a paged device, or that many
// pixels below the one before it.
Written DrawPages(const SheetJob& job, const SheetRun& run, QPainter& painter, double dpi, int pages,
                  QPagedPaintDevice* paged, double shiftPixels, SheetDrawn* failure)
{
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && paged && !paged->newPage())
            return Written::WriteFailed;
        painter.save();
        painter.translate(0, shiftPixels * page);
        // Black in the device's thinnest line, as the print commands draw on a printer.
        SheetDrawn drawn;
        {
            PainterSurface surface(painter, dpi, QColor(Qt::black));
            drawn = DrawSheetPage(job, run.Pages[page], surface);
        }
        painter.restore();
        if (!drawn.Ok) {
            *failure = drawn;
            return Written::DrawFailed;
        }
    }
    return Written::Ok;
}

// Every writer draws into the output device; whether its bytes all reached the disk is the
// device's to say when it is committed.
Written WritePdf(const SheetJob& job, const SheetRun& run, QIODevice& output, SheetDrawn* failure)
{
    QPdfWriter pdf(&output);
    pdf.setResolution(PdfResolution);
    const QPageSize paper(QSizeF(job.Sheet.PaperWidth / 20.0, job.Sheet.PaperHeight / 20.0), QPageSize::Point);
    pdf.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    pdf.setCreator(QStringLiteral("kovrina-cli"));
    QPainter painter;
    if (!painter.begin(&pdf))
        return Written::WriteFailed;
    const Written drawn = DrawPages(job, run, painter, pdf.resolution(), static_cast<int>(run.Pages.size()), &pdf,
                                    0.0, failure);
    const bool ended = painter.end();
    if (drawn != Written::Ok)
        return drawn;
    return ended ? Written::Ok : Written::WriteFailed;
}

Written WritePng(const SheetJob& job, const SheetRun& run, QIODevice& output, SheetDrawn* failure)
{
    constexpr int Dpi = 300;
    QImage image(PaperPixels(job.Sheet, Dpi), QImage::Format_RGB32);
    if (image.isNull())
        return Written::WriteFailed;
    image.fill(Qt::white);
    const int dotsPerMeter = qRound(Dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    {
        QPainter painter(&image);
        const Written drawn = DrawPages(job, run, painter, Dpi, 1, nullptr, 0.0, failure);
        if (drawn != Written::Ok)
            return drawn;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return Written::WriteFailed;
    return output.write(png) == png.size() ? Written::Ok : Written::WriteFailed;
}

// An SVG picture has no pages: the sheets stand one below the other, each the paper's size.
Written WriteSvg(const SheetJob& job, const SheetRun& run, QIODevice& output, SheetDrawn* failure)
{
    const int pages = static_cast<int>(run.Pages.size());
    const QSize paper = PaperPixels(job.Sheet, TwipsPerInch);
    const QSize whole(paper.width(), paper.height() * pages);
    QSvgGenerator svg;
    svg.setOutputDevice(&output);
    svg.setResolution(static_cast<int>(TwipsPerInch));
    svg.setSize(whole);
    svg.setViewBox(QRect(QPoint(0, 0), whole));
    svg.setTitle(QStringLiteral("Kovrina"));
    QPainter painter;
    if (!painter.begin(&svg))
        return Written::WriteFailed;
    const Written drawn = DrawPages(job, run, painter, TwipsPerInch, pages, nullptr, paper.height(), failure);
    const bool ended = painter.end();
    if (drawn != Written::Ok)
        return drawn;
    return ended ? Written::Ok : Written::WriteFailed;
}

int Trace(CliSession& session, const SheetJob& job, const SheetRun& run)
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
        const SheetDrawn drawn = DrawSheetPage(job, run.Pages[page], surface);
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

// The one library style drawn for every label, when a library is given: read into a table of
// its own, which lives as long as the job.
bool ChooseLibraryStyle(CliSession& session, std::unique_ptr<StyleTable>& library, const LabelStyle** style)
{
    const CliOptions& options = session.Options;
    *style = nullptr;
    if (options.Library.isEmpty())
        return true;
    library = std::make_unique<StyleTable>();
    if (!session.ReadLibrary(options.Library, *library))
        return false;
    if (options.Style > library->Count) {
        session.Fail(options.Library, QCoreApplication::translate("CliSheet", "スタイル %1 はありません（スタイルは %2 個です）．")
                                          .arg(options.Style)
                                          .arg(library->Count));
        return false;
    }
    *style = &library->Slots[static_cast<std::size_t>(options.Style)];
    return true;
}

}  // namespace

int RunSheets(CliSession& session)
{
    const QString path = SheetsPath(session.Options.Inputs.value(0));
    SheetFileRead read;
    if (!ReadSheets(session, path, &read))
        return Exit_FileFailed;
    JsonWriter json;
    json.BeginObject();
    json.Key("Count");
    json.Value(std::int64_t{read.Sheets.size()});
    json.Key("Sheets");
    json.BeginArray();
    for (const SheetStock& sheet : read.Sheets) {
        json.BeginObject();
        json.Key("Name");
        json.Value(sheet.Name);
        json.Key("Comment");
        json.Value(sheet.Comment);
        json.Key("Paper");
        json.BeginArray(true);
        json.Value(std::int64_t{sheet.PaperWidth});
        json.Value(std::int64_t{sheet.PaperHeight});
        json.EndArray();
        json.Key("Positions");
        json.BeginArray();
        for (const SheetPosition& p : sheet.Positions) {
            json.BeginArray(true);
            for (const std::int32_t v : {p.Left, p.Top, p.Width, p.Height})
                json.Value(std::int64_t{v});
            json.EndArray();
        }
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    session.Out.write(json.Text());
    return Exit_Success;
}

int RunSheet(CliSession& session)
{
    const CliOptions& options = session.Options;
    const QString sheetsPath = SheetsPath(options.SheetsFile);
    SheetFileRead read;
    if (!ReadSheets(session, sheetsPath, &read))
        return Exit_FileFailed;
    if (options.Sheet > read.Sheets.size()) {
        session.Fail(QString(), QCoreApplication::translate("CliSheet", "--sheet %1：シートは %2 枚です．").arg(options.Sheet).arg(read.Sheets.size()));
        return Exit_Usage;
    }
    SheetJob job;
    job.Sheet = read.Sheets[options.Sheet - 1];
    if (options.Start > job.Sheet.Positions.size()) {
        session.Fail(QString(), QCoreApplication::translate("CliSheet", "--start %1：シート「%2」の位置は %3 個です．")
                                    .arg(QString::number(options.Start), job.Sheet.Name,
                                         QString::number(job.Sheet.Positions.size())));
        return Exit_Usage;
    }
    // Every label is read before anything is drawn: one that cannot be read stops it all.
    job.Labels.reserve(static_cast<std::size_t>(options.Inputs.size()));
    for (const QString& input : options.Inputs) {
        SheetLabelFileRead label = ReadSheetLabelFile(input);
        if (!label.Ok) {
            session.Fail(input, OneLine(label.Reason));
            return Exit_FileFailed;
        }
        job.Labels.push_back(SheetLabel{input, std::move(label.Texts), std::move(label.Style), options.Copies});
    }
    std::unique_ptr<StyleTable> library;
    if (!ChooseLibraryStyle(session, library, &job.StyleForAll))
        return Exit_FileFailed;
    job.Start = options.Start;
    job.Offset = options.Offset.value_or(PrintOffset{});
    job.Outline = options.Outline;
    const SheetRun run = LayoutSheetJob(job);

    if (options.Trace)
        return Trace(session, job, run);

    const SheetDrawn checked = CheckSheetJob(job, run);
    if (!checked.Ok) {
        session.Fail(job.Labels[static_cast<std::size_t>(checked.Label)].Name, OneLine(DrawFailureMessage(checked.Draw)));
        return Exit_FileFailed;
    }
    ReplacingFile output(options.Output);
    QString reason;
    if (!output.Begin(&reason)) {
        session.Fail(options.Output, reason);
        return Exit_FileFailed;
    }
    SheetDrawn failure;
    const QString format = RenderFormatOf(options.Output);
    Written written = Written::WriteFailed;
    if (format == QLatin1String(".pdf"))
        written = WritePdf(job, run, output, &failure);
    else if (format == QLatin1String(".png"))
        written = WritePng(job, run, output, &failure);
    else
        written = WriteSvg(job, run, output, &failure);
    switch (written) {
    case Written::DrawFailed:
        session.Fail(job.Labels[static_cast<std::size_t>(failure.Label)].Name, OneLine(DrawFailureMessage(failure.Draw)));
        return Exit_FileFailed;
    case Written::WriteFailed:
        if (!output.WriteFailed(&reason))
            reason = QCoreApplication::translate("CliSheet", "書き込めませんでした．");
        session.Fail(options.Output, reason);
        return Exit_FileFailed;
    case Written::Ok:
        break;
    }
    if (!output.Commit(&reason)) {
        session.Fail(options.Output, reason);
        return Exit_FileFailed;
    }
    return Exit_Success;
}
