#include "platform/QtPrinting.h"

#include "core/DrawingSurface.h"
#include "core/PainterSurface.h"
#include "core/Units.h"
#include "platform/CupsQueue.h"
#include "platform/FileNames.h"
#include "platform/QtPrintDialog.h"
#include "platform/QtPrintJob.h"
#include "platform/SafeReplace.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <memory>

// The printer of the whole process. The program draws every copy as a page of its own, so
// the print system is always asked for one copy of the document; the pages begin only when
// something is drawn, so a document end right after a page end leaves no empty page.
//
// With no printer installed Qt prints to a PDF file. The environment variable
// KOVRINA_PRINT_PDF names a PDF file that every print goes to, whatever the dialog chose:
// it lets the real program and its tests print without a printer and without asking.
// Every job draws from the top-left corner of the printable area of the printer it goes to:
// its margins are that printer's minimum, set again as each job begins and after it ends, so
// that neither an earlier job nor an earlier printer moves the label. A PDF has no
// unprintable margin, so its drawing origin is the paper's corner.
//
// A job for a print queue is drawn into a PDF of the program's own and handed to the print
// system directly, not through Qt's print engine: that engine sends the job without the
// options that keep a queue's defaults off it, says nothing when the queue refuses it, and
// waits for ever on a print system that hangs. The queue is asked first, within a time limit,
// whether it takes jobs, which papers it has and where each paper's printable area begins;
// the page is laid out on those margins, so the drawing origin is that corner on the printer
// the job goes to now, whatever printer was used before.

namespace {

class QtPrinter;

// The options the program sends with a value of its own, whatever a dialog chose.
bool IsFixedJobOption(const QString& name)
{
    static const char* const fixed[] = {"media", "copies", "number-up", "number-up-layout", "fit-to-page", "print-scaling",
                                        "orientation-requested", "landscape", "page-ranges", "page-set", "mirror", "sides",
                                        "scaling", "natural-scaling", "PageSize", "page-left", "page-right", "page-top",
                                        "page-bottom", "position"};
    for (const char* option : fixed)
        if (name.compare(QLatin1String(option), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QByteArray SidesOption(QPrinter::DuplexMode duplex)
{
    switch (duplex) {
    case QPrinter::DuplexLongSide:
    case QPrinter::DuplexAuto:
        return "two-sided-long-edge";
    case QPrinter::DuplexShortSide:
        return "two-sided-short-edge";
    default:
        return "one-sided";
    }
}

// Passes the renderer's calls to the page, beginning the document or the next page first.
class PageGate : public DrawingSurface {
public:
    explicit PageGate(QtPrinter& owner) : owner_(owner) {}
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
    QtPrinter& owner_;
};

class QtPrinter : public Printer {
public:
    QtPrinter()
    {
        printer_.setDocName(QStringLiteral("Kovrina"));
        ApplyPdfOverride();
        ResetJobSettings(printer_);
    }

    QPrinter& Device() { return printer_; }

    static QString OverrideFile() { return qEnvironmentVariable("KOVRINA_PRINT_PDF"); }

    // A print to file set by the environment wins over whatever the dialog chose.
    void ApplyPdfOverride()
    {
        const QString file = OverrideFile();
        if (file.isEmpty())
            return;
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(file);
    }

    DrawingSurface& Surface() override { return gate_; }

    void NewPage() override
    {
        if (open_)
            pageEnded_ = true;
    }

    bool EndDoc() override
    {
        bool ok = !failed_;   // when the document could not begin, error_ says why
        const bool began = open_;
        open_ = pageEnded_ = failed_ = false;
        page_.reset();
        if (painter_.isActive())
            painter_.end();
        const bool colour = colour_;
        colour_ = false;
        SetJobColour(printer_, colour);
        if (queueJob_) {
            pdf_.reset();
            if (ok && began)
                ok = SendQueueJob(colour);
            queueJob_.reset();
        }
        // A failed or abandoned document leaves the old file as it was.
        if (!EndPdfFile(ok))
            ok = false;
        ResetJobSettings(printer_);
        jobPaper_ = QSize();
        pages_ = 0;
        if (ok)
            error_.clear();
        return ok;
    }

    void SetJobPaper(QSize paperTwips) override { jobPaper_ = paperTwips; }

    QString QueueName() const override
    {
        return printer_.outputFormat() == QPrinter::NativeFormat ? printer_.printerName() : QString();
    }

    QString ErrorText() const override { return error_; }

    // On a queue, the corner of the printable area of the job's paper as the queue gives it
    // now; asked afresh, so that another printer chosen since counts.
    QPoint PrintableCorner() const override
    {
        if (printer_.outputFormat() != QPrinter::NativeFormat)
            return PrintableCornerTwips(printer_);
        const QueueFacts facts = AskQueue(printer_.printerName());
        const QueuePaper* paper = FindPaper(facts, JobPaperMm());
        if (!paper)
            return {};
        return QPoint(qRound(paper->MarginsMm.left() * TwipsPerMm), qRound(paper->MarginsMm.top() * TwipsPerMm));
    }

    // The environment's file was named before the program started: it is not asked for.
    bool WritesToFile() const override
    {
        return printer_.outputFormat() == QPrinter::PdfFormat && OverrideFile().isEmpty();
    }
    QString OutputFile() const override { return WritesToFile() ? printer_.outputFileName() : QString(); }
    void SetOutputFile(const QString& path) override
    {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(path);
        ResetJobSettings(printer_);
    }

    // The page the next call draws on: the document begins with the first call, and a page
    // ended by NewPage is followed by the next only now that there is something for it.
    DrawingSurface& Page()
    {
        if (failed_)
            return nowhere_;
        if (!open_) {
            open_ = true;
            if (!Begin()) {
                failed_ = true;
                return nowhere_;
            }
        } else if (pageEnded_) {
            pageEnded_ = false;
            ++pages_;
            if (!(pdf_ ? pdf_->newPage() : printer_.newPage())) {
                failed_ = true;
                error_ = QCoreApplication::translate("QtPrinting", "プリンタ「%1」で次のページを始められませんでした．").arg(DeviceName());
                return nowhere_;
            }
        }
        return *page_;
    }

private:
    QString DeviceName() const
    {
        if (printer_.outputFormat() == QPrinter::PdfFormat)
            return printer_.outputFileName();
        return printer_.printerName();
    }

    // The job's paper: the one the job asked for, else the printer's own.
    QSizeF JobPaperMm() const
    {
        if (jobPaper_.isValid() && !jobPaper_.isEmpty())
            return QSizeF(jobPaper_.width() / TwipsPerMm, jobPaper_.height() / TwipsPerMm);
        return printer_.pageLayout().pageSize().size(QPageSize::Millimeter);
    }

    // A job for a queue: the queue asked first, then the pages drawn into a PDF in memory on
    // the paper and margins the queue gave.
    bool BeginQueueJob()
    {
        const QString queue = printer_.printerName();
        const QueueFacts facts = AskQueue(queue);
        if (facts.Kind != QueueFacts::State::Ready) {
            error_ = QueueProblemText(facts, queue);
            return false;
        }
        const QSizeF wanted = JobPaperMm();
        const QueuePaper* paper = FindPaper(facts, wanted);
        if (!paper) {
            error_ = QCoreApplication::translate("QtPrinting", "プリンタ「%1」には，この用紙（%2 × %3 mm）がありません．何も印刷していません．")
                         .arg(queue, QString::number(wanted.width(), 'f', 1), QString::number(wanted.height(), 'f', 1));
            return false;
        }
        queueJob_ = std::make_unique<QueueJob>();
        queueJob_->Queue = queue;
        queueJob_->Paper = paper->Name;
        queueJob_->Buffer.open(QIODevice::WriteOnly);
        pdf_ = std::make_unique<QPdfWriter>(&queueJob_->Buffer);
        // The page is the whole paper and the drawing is moved to the printable area's corner
        // here: a layout's margins put the origin on a whole point, up to 0.18 mm away.
        pdf_->setPageLayout(QPageLayout(QPageSize(paper->SizeMm, QPageSize::Millimeter), QPageLayout::Portrait, QMarginsF(),
                                        QPageLayout::Millimeter));
        pdf_->setResolution(printer_.resolution());
        pdf_->setTitle(printer_.docName());
        pdf_->setCreator(printer_.creator());
        if (!painter_.begin(pdf_.get())) {
            error_ = QCoreApplication::translate("QtPrinting", "プリンタ「%1」を使えませんでした．").arg(queue);
            pdf_.reset();
            queueJob_.reset();
            return false;
        }
        pages_ = 1;
        const double pixelsPerMm = printer_.resolution() / 25.4;
        painter_.translate(paper->MarginsMm.left() * pixelsPerMm, paper->MarginsMm.top() * pixelsPerMm);
        page_ = std::make_unique<PainterSurface>(painter_, printer_.resolution(), QColor(Qt::black));
        return true;
    }

    // Every option that could move, shrink, turn or drop a page is sent with its value, so
    // that no default of the queue reaches the job: one page a sheet, no fitting or scaling,
    // portrait, every page, one copy of the document (the program draws each copy itself).
    // colour: the document was drawn in colour, which the job asks for whatever was chosen.
    bool SendQueueJob(bool colour)
    {
        JobOptionList options;
        const QStringList chosen = JobOptions(printer_);
        for (qsizetype i = 0; i + 1 < chosen.size(); i += 2)
            if (!IsFixedJobOption(chosen[i]) && !(colour && IsColourJobOption(chosen[i])))
                options.append(qMakePair(chosen[i].toUtf8(), chosen[i + 1].toUtf8()));
        if (!queueJob_->Paper.isEmpty())
            options.append(qMakePair(QByteArray("media"), queueJob_->Paper.toUtf8()));
        options.append(qMakePair(QByteArray("copies"), QByteArray("1")));
        options.append(qMakePair(QByteArray("number-up"), QByteArray("1")));
        options.append(qMakePair(QByteArray("fit-to-page"), QByteArray("false")));
        options.append(qMakePair(QByteArray("print-scaling"), QByteArray("none")));
        options.append(qMakePair(QByteArray("orientation-requested"), QByteArray("3")));
        options.append(qMakePair(QByteArray("page-ranges"), "1-" + QByteArray::number(std::max(1, pages_))));
        options.append(qMakePair(QByteArray("page-set"), QByteArray("all")));
        options.append(qMakePair(QByteArray("mirror"), QByteArray("false")));
        options.append(qMakePair(QByteArray("sides"), SidesOption(printer_.duplex())));
        options += ColourJobOptions(printer_, colour);
        QString reason;
        if (SendPdfJob(queueJob_->Queue, queueJob_->Buffer.data(), printer_.docName(), options, &reason))
            return true;
        error_ = QCoreApplication::translate("QtPrinting", "プリンタ「%1」が印刷を受け付けませんでした．").arg(queueJob_->Queue);
        if (!reason.isEmpty())
            error_ += QStringLiteral("\r\n") + reason;
        return false;
    }

    bool Begin()
    {
        const bool pdf = printer_.outputFormat() == QPrinter::PdfFormat;
        KeepJobInPlace(printer_);
        if (!pdf)
            return BeginQueueJob();
        if (pdf && (printer_.outputFileName().isEmpty() || QFileInfo(printer_.outputFileName()).isDir())) {
            error_ = QCoreApplication::translate("QtPrinting", "出力するファイルの名前がありません．");
            return false;
        }
        if (pdf && !BeginPdfFile())
            return false;
        if (!painter_.begin(pdf_ ? static_cast<QPaintDevice*>(pdf_.get()) : &printer_)) {
            error_ = pdf ? QCoreApplication::translate("QtPrinting", "ファイル「%1」に書き込めませんでした．").arg(printer_.outputFileName())
                         : QCoreApplication::translate("QtPrinting", "プリンタ「%1」を使えませんでした．").arg(printer_.printerName());
            EndPdfFile();
            return false;
        }
        // Black ink in the device's thinnest line, as the labels were drawn for.
        page_ = std::make_unique<PainterSurface>(painter_, printer_.resolution(), QColor(Qt::black));
        return true;
    }

    // A print to a PDF file is drawn into a writer over the one safe replace of every output,
    // with the printer's page and resolution: the printer's own file output does not look at
    // its writes, so a full disk would leave a cut file in place of a good one, and a kill a
    // half-written one.
    bool BeginPdfFile()
    {
        file_ = std::make_unique<ReplacingFile>(printer_.outputFileName());
        if (const Result begun = file_->Begin(); !begun) {
            error_ = QCoreApplication::translate("QtPrinting", "ファイル「%1」に書き込めませんでした．").arg(ShownPath(printer_.outputFileName())) + begun.Reason();
            file_.reset();
            return false;
        }
        pdf_ = std::make_unique<QPdfWriter>(file_.get());
        QPageLayout layout = printer_.pageLayout();
        layout.setMode(printer_.fullPage() ? QPageLayout::FullPageMode : QPageLayout::StandardMode);
        // Labels are always laid out upright; a sheet brings its own paper.
        layout.setOrientation(QPageLayout::Portrait);
        if (jobPaper_.isValid() && !jobPaper_.isEmpty())
            layout.setPageSize(QPageSize(JobPaperMm(), QPageSize::Millimeter));
        pdf_->setPageLayout(layout);
        pdf_->setResolution(printer_.resolution());
        pdf_->setTitle(printer_.docName());
        pdf_->setCreator(printer_.creator());
        return true;
    }

    // Puts the finished file in place; false, with the reason, when a write failed.
    bool EndPdfFile(bool keep = false)
    {
        pdf_.reset();
        if (!file_)
            return true;
        bool ok = true;
        if (keep) {
            if (const Result committed = file_->Commit(); !committed) {
                error_ = QCoreApplication::translate("QtPrinting", "ファイル「%1」に書き込めませんでした．").arg(ShownPath(printer_.outputFileName())) +
                         committed.Reason();
                ok = false;
            }
        }
        file_.reset();
        return ok;
    }

    struct QueueJob {
        QString Queue;
        QString Paper;
        QBuffer Buffer;
    };

    QPrinter printer_{QPrinter::HighResolution};
    std::unique_ptr<QueueJob> queueJob_;
    QSize jobPaper_;
    int pages_ = 0;
    std::unique_ptr<ReplacingFile> file_;
    std::unique_ptr<QPdfWriter> pdf_;
    QPainter painter_;
    std::unique_ptr<DrawingSurface> page_;
    PageGate gate_{*this};
    NullSurface nowhere_;   // where the drawing goes when the document could not begin; EndDoc tells why
    bool open_ = false;
    bool pageEnded_ = false;
    bool failed_ = false;
    // Whether the document drew in colour: a coloured line, text or fill, or a picture.
    bool colour_ = false;
    QString error_;

    friend class PageGate;
};

void PageGate::DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) { owner_.Page().DrawLine(x1, y1, x2, y2); }
void PageGate::DrawBox(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) { owner_.Page().DrawBox(x1, y1, x2, y2); }
void PageGate::FillBox(float x1, float y1, float x2, float y2, Rgb colour)
{
    // The grey of the page header is no colour.
    owner_.colour_ = owner_.colour_ || colour.Red != colour.Green || colour.Green != colour.Blue;
    owner_.Page().FillBox(x1, y1, x2, y2, colour);
}
void PageGate::DrawArc(std::int32_t cx, std::int32_t cy, std::int16_t radius, float start, float end) { owner_.Page().DrawArc(cx, cy, radius, start, end); }
void PageGate::SetCurrentX(double x) { owner_.Page().SetCurrentX(x); }
void PageGate::SetCurrentY(double y) { owner_.Page().SetCurrentY(y); }
void PageGate::SetFontName(const QString& name) { owner_.Page().SetFontName(name); }
void PageGate::SetFontSize(float points) { owner_.Page().SetFontSize(points); }
float PageGate::FontSize() const { return owner_.Page().FontSize(); }
void PageGate::SetFontBold(bool on) { owner_.Page().SetFontBold(on); }
void PageGate::SetFontItalic(bool on) { owner_.Page().SetFontItalic(on); }
void PageGate::PrintLine(const QString& text) { owner_.Page().PrintLine(text); }
// A text is measured on the page it is printed on, which begins that page if nothing did yet.
TextExtent PageGate::MeasureText(const TextFont& font, const QString& text) const { return owner_.Page().MeasureText(font, text); }
void PageGate::BeginTurn(std::int32_t x, std::int32_t y) { owner_.Page().BeginTurn(x, y); }
void PageGate::EndTurn() { owner_.Page().EndTurn(); }
void PageGate::SetColour(std::optional<Rgb> colour)
{
    owner_.colour_ = owner_.colour_ || colour.has_value();
    owner_.Page().SetColour(colour);
}
void PageGate::DrawImage(const PicturePlacement& at, const Picture& picture)
{
    owner_.colour_ = true;
    owner_.Page().DrawImage(at, picture);
}

// The printer and its settings as the dialog found them.
struct ChosenPrinter {
    QPrinter::OutputFormat Format = QPrinter::NativeFormat;
    QString Name;
    QString File;
    QPageSize Paper;
    QPrinter::DuplexMode Duplex = QPrinter::DuplexNone;
    QPrinter::ColorMode Colour = QPrinter::Color;
    QStringList Options;

    static ChosenPrinter Of(const QPrinter& printer)
    {
        return ChosenPrinter{printer.outputFormat(), printer.printerName(), printer.outputFileName(),
                             printer.pageLayout().pageSize(), printer.duplex(), printer.colorMode(), JobOptions(printer)};
    }

    void PutBack(QPrinter& printer) const
    {
        if (printer.outputFormat() != Format)
            printer.setOutputFormat(Format);
        if (Format == QPrinter::NativeFormat && printer.printerName() != Name)
            printer.setPrinterName(Name);
        printer.setOutputFileName(File);
        printer.setPageSize(Paper);
        printer.setDuplex(Duplex);
        printer.setColorMode(Colour);
        ResetJobSettings(printer);
        SetJobOptions(printer, Options);
    }
};

QtPrinter& ProcessPrinter()
{
    static QtPrinter* printer = new QtPrinter;   // lives to the end of the process
    return *printer;
}

}  // namespace

Printer& QtDefaultPrinter()
{
    return ProcessPrinter();
}

QPrinter& QtPrinterDevice()
{
    return ProcessPrinter().Device();
}

Result QtUsePrinter(const QString& name)
{
    // The print system is asked first, within the time limit: Qt's own look-up waits for ever
    // on one that hangs, and takes one that is down for a queue that is not there.
    QString defaultQueue;
    const QueueFacts system = AskPrintSystem(&defaultQueue);
    if (system.Kind != QueueFacts::State::Ready)
        return Result::Failed(QueueProblemText(system, name));
    if (!name.isEmpty() && AskQueue(name).Kind == QueueFacts::State::NoSuchQueue)
        return Result::Failed(QCoreApplication::translate("QtPrinting", "そのような名前のプリンタはありません．"));
    const QPrinterInfo queue = name.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(name);
    if (queue.isNull()) {
        return Result::Failed(name.isEmpty() ? QCoreApplication::translate("QtPrinting", "既定のプリンタがありません．")
                                             : QCoreApplication::translate("QtPrinting", "そのような名前のプリンタはありません．"));
    }
    QPrinter& printer = ProcessPrinter().Device();
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(queue.printerName());
    printer.setPageSize(queue.defaultPageSize());
    ResetJobSettings(printer);
    return Result::Done();
}

QString QtPrinterName()
{
    const QPrinter& printer = ProcessPrinter().Device();
    return printer.outputFormat() == QPrinter::NativeFormat ? printer.printerName() : QString();
}

// The dialog works on the process printer itself, so the printer and settings chosen always
// stay for later prints and for the calibration's test page, as the printer-default option
// asks; every command sets that option, so a choice for one print only is not offered. What
// the dialog offers of the job's own settings starts afresh each time. A cancel while
// CancelError is off reports nothing and changes nothing; the caller cannot tell it from OK
// with the settings kept, which is why every command switches CancelError on while the
// dialog is up.
int QtShowPrintDialog(CommonDialog& dialog)
{
    QtPrinter& process = ProcessPrinter();
    QPrinter& printer = process.Device();
    // A print system that hangs would hold the dialog back for minutes: it is asked first,
    // within the time limit. One that is down still lets the dialog offer a PDF file.
    const QueueFacts system = AskPrintSystem(nullptr);
    if (system.Kind == QueueFacts::State::NoAnswer) {
        Platform().MessageBox(QueueProblemText(system, QString()), MsgButtons::Ok, 1, MsgIcon::Exclamation);
        return dialog.CancelError ? Err_DialogCancel : 0;
    }
    ResetJobSettings(printer);
    // What a cancel puts back: the dialog works on the printer itself, and picking another
    // queue in it, or the print system going away while it is up, changes the printer.
    const ChosenPrinter before = ChosenPrinter::Of(printer);
    printer.setCopyCount(std::max<int>(1, dialog.Copies));

    // The print-to-file choice stays even when the flags hide it: on a desktop without a
    // printer, printing to a PDF file is the only way to print at all. A page range and a
    // selection are never offered, whatever the flags.
    LockedPrintDialog box(&printer, QApplication::activeWindow());
    const bool chosen = box.exec() == QDialog::Accepted;
    // Each copy is a page the program draws; the print system must not repeat the document.
    const int copies = printer.copyCount();
    printer.setCopyCount(1);
    if (!chosen) {
        before.PutBack(printer);
        return dialog.CancelError ? Err_DialogCancel : 0;
    }

    dialog.Copies = static_cast<std::int16_t>(std::clamp(copies, 1, 32767));
    process.ApplyPdfOverride();
    return 0;
}
