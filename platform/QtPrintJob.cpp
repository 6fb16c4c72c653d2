#include "platform/QtPrintJob.h"

#include <QPageLayout>
#include <QPageRanges>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>

namespace {

// The print engine keeps the options of the print system that the Print dialog chose as one
// list of name and value pairs under this key; the engine sends them with the job.
const QPrintEngine::PrintEnginePropertyKey JobOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// The options of the Print dialog that choose pages or put several pages on one sheet. The
// program draws each copy as a page of its own at a place the calibration fixed: a range or
// a page set would drop copies, several pages on a sheet would shrink and move the label.
const char* const PlacementOptions[] = {"page-ranges", "page-set", "number-up", "number-up-layout"};

bool IsPlacementOption(const QString& name)
{
    for (const char* option : PlacementOptions)
        if (name == QLatin1String(option))
            return true;
    return false;
}

// The layout with its margins at the device's minimum: the smallest the printer allows is
// its printable area, and on a device without margins it is the paper itself.
QPageLayout MinimumMarginLayout(const QPrinter& printer)
{
    QPageLayout layout = printer.pageLayout();
    layout.setMargins(layout.minimumMargins());
    return layout;
}

void SetMinimumMargins(QPrinter& printer)
{
    printer.setFullPage(false);
    printer.setPageLayout(MinimumMarginLayout(printer));
}

}  // namespace

void SetJobOptions(QPrinter& printer, const QStringList& options)
{
    if (QPrintEngine* engine = printer.printEngine())
        engine->setProperty(JobOptionsKey, options);
}

QStringList JobOptions(const QPrinter& printer)
{
    if (QPrintEngine* engine = printer.printEngine())
        return engine->property(JobOptionsKey).toStringList();
    return {};
}

void ResetJobSettings(QPrinter& printer)
{
    printer.setPrintRange(QPrinter::AllPages);
    printer.setPageRanges(QPageRanges());
    printer.setCopyCount(1);
    printer.setCollateCopies(true);
    if (printer.outputFormat() == QPrinter::NativeFormat) {
        const QPrinterInfo device(printer);
        printer.setDuplex(device.defaultDuplexMode());
        printer.setColorMode(device.defaultColorMode());
    } else {
        printer.setDuplex(QPrinter::DuplexNone);
    }
    SetJobOptions(printer, {});
    // A label is laid out upright: a landscape chosen for one job in the properties of the
    // Print dialog must not turn every later one.
    printer.setPageOrientation(QPageLayout::Portrait);
    SetMinimumMargins(printer);
}

void SetJobColour(QPrinter& printer, bool colour)
{
    if (colour)
        printer.setColorMode(QPrinter::Color);
}

QList<QPair<QByteArray, QByteArray>> ColourJobOptions(const QPrinter& printer, bool colour)
{
    if (!colour || printer.colorMode() != QPrinter::Color)
        return {};
    return {qMakePair(QByteArray("print-color-mode"), QByteArray("color"))};
}

bool IsColourJobOption(const QString& name)
{
    return name.compare(QLatin1String("print-color-mode"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("ColorModel"), Qt::CaseInsensitive) == 0;
}

void KeepJobInPlace(QPrinter& printer)
{
    const QStringList options = JobOptions(printer);
    QStringList kept;
    for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
        if (!IsPlacementOption(options[i]))
            kept << options[i] << options[i + 1];
    }
    if (kept != options)
        SetJobOptions(printer, kept);
    printer.setPrintRange(QPrinter::AllPages);
    printer.setPageRanges(QPageRanges());
    printer.setCopyCount(1);
    SetMinimumMargins(printer);
}

QPoint PrintableCornerTwips(const QPrinter& printer)
{
    if (printer.fullPage())
        return {};
    const QMarginsF points = printer.pageLayout().margins(QPageLayout::Point);
    return QPoint(qRound(points.left() * 20), qRound(points.top() * 20));
}
