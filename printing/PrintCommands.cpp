#include "printing/PrintCommands.h"

#include "core/Document.h"
#include "core/DrawLabel.h"
#include "core/Units.h"
#include "platform/Platform.h"

#include <QCoreApplication>

namespace {

constexpr int PrintDialogFlags = PD_HIDEPRINTTOFILE | PD_NOPAGENUMS | PD_NOSELECTION;   // 0x10000C

// Plain-paper labels sit clear of the page header band.

void TellDrawFailure(const DrawResult& result)
{
    Platform().MessageBox(DrawFailureMessage(result), MsgButtons::Ok, 1, MsgIcon::Exclamation);
}

// A label that cannot be drawn stops the print where it failed; the document is still ended,
// so the printer is not left holding an open job, and the user is told which element failed.
bool PrintPages(Printer& printer, int pages, const PageDrawing& draw, bool endPages)
{
    for (int page = 0; page < pages; ++page) {
        const DrawResult result = draw(printer.Surface());
        if (!result.Ok) {
            EndPrintDocument(printer);
            TellDrawFailure(result);
            return false;
        }
        if (endPages)
            printer.NewPage();
    }
    return EndPrintDocument(printer);
}

}  // namespace

bool ChoosePrinter(CommonDialog& dialog)
{
    dialog.CancelError = true;
    const int error = dialog.ShowPrinter();
    dialog.CancelError = false;
    if (error == Err_DialogCancel)
        return false;
    if (error != 0) {
        ReportUnhandledError(error);
        return false;
    }
    return true;
}

DrawResult DrawPlainPaperPage(const LabelTexts& texts, const LabelStyle& style, DrawingSurface& surface,
                              const LabelPictures& pictures)
{
    return DrawLabel(texts, surface, 1.0f, PlainPaperOffsetX, PlainPaperOffsetY, style, Mode_PlainPaper, pictures);
}

DrawResult DrawStickerPage(const LabelTexts& texts, const LabelStyle& style, const Calibration& calibration, DrawingSurface& surface,
                           const LabelPictures& pictures)
{
    // Without a scale the offsets go to the renderer itself, as they always did.
    if (calibration.ScaleX == 1.0 && calibration.ScaleY == 1.0)
        return DrawLabel(texts, surface, 1.0f, calibration.Offset.X, calibration.Offset.Y, style, Mode_Sticker, pictures);
    CalibratedSurface calibrated(surface, calibration);
    return DrawLabel(texts, calibrated, 1.0f, 0, 0, style, Mode_Sticker, pictures);
}

DrawResult DrawStickerPage(const LabelTexts& texts, const LabelStyle& style, PrintOffset offset, DrawingSurface& surface,
                           const LabelPictures& pictures)
{
    return DrawStickerPage(texts, style, Calibration{offset}, surface, pictures);
}

Calibration PrinterCalibration(const Printer& printer)
{
    return ProgramCalibrations().For(printer.QueueName());
}

bool PrintLabelDocument(Printer& printer, const LabelTexts& texts, const LabelStyle& style, PrintMode mode,
                        int copies, const Calibration& sticker, const LabelPictures& pictures)
{
    if (mode == Mode_PlainPaper)
        return PrintPages(printer, copies, [&](DrawingSurface& page) { return DrawPlainPaperPage(texts, style, page, pictures); }, true);
    // A sticker sheet is one page and no page end.
    return PrintPages(printer, 1, [&](DrawingSurface& page) { return DrawStickerPage(texts, style, sticker, page, pictures); }, false);
}

bool PrintLabelDocument(Printer& printer, const LabelTexts& texts, const LabelStyle& style, PrintMode mode,
                        int copies, PrintOffset stickerOffset, const LabelPictures& pictures)
{
    return PrintLabelDocument(printer, texts, style, mode, copies, Calibration{stickerOffset}, pictures);
}

bool EndPrintDocument(Printer& printer)
{
    if (printer.EndDoc())
        return true;
    const QString reason = printer.ErrorText();
    const QString text = reason.isEmpty() ? QCoreApplication::translate("PrintCommands", "印刷できませんでした．")
                                          : QCoreApplication::translate("PrintCommands", "印刷できませんでした．\r\n%1").arg(reason);
    Platform().MessageBox(text, MsgButtons::Ok, 1, MsgIcon::Exclamation);
    return false;
}

bool ChooseOutputFile(Printer& printer)
{
    CommonDialog& dialog = ComDia();
    dialog.Filter = QCoreApplication::translate("PrintCommands", "PDF ファイル (*.pdf)") + QStringLiteral("|*.pdf");
    dialog.FilterIndex = 1;
    dialog.FileName = printer.OutputFile();
    dialog.Flags = OFN_OVERWRITEPROMPT;
    dialog.CancelError = true;
    const int error = dialog.ShowSave();
    dialog.CancelError = false;
    if (error == Err_DialogCancel)
        return false;
    if (error != 0) {
        ReportUnhandledError(error);
        return false;
    }
    if (dialog.FileName.isEmpty())
        return false;
    printer.SetOutputFile(dialog.FileName);
    return true;
}

void PlainPaperPrintCommand(const LabelTexts& texts, const LabelStyle& style, const LabelPictures& pictures)
{
    CommonDialog& dialog = ComDia();
    dialog.Flags = PrintDialogFlags;
    dialog.PrinterDefault = true;
    dialog.Copies = 1;
    if (!ChoosePrinter(dialog))
        return;
    // The count is read once: each copy is a page the program draws, the printer prints
    // the document once.
    const int copies = dialog.Copies;
    PrintLabelDocument(Platform().DefaultPrinter(), texts, style, Mode_PlainPaper, copies, Calibration{}, pictures);
}

void StickerPrintCommand(const LabelTexts& texts, const LabelStyle& style, const LabelPictures& pictures)
{
    CommonDialog& dialog = ComDia();
    dialog.Flags = PrintDialogFlags;
    dialog.PrinterDefault = true;
    if (!ChoosePrinter(dialog))
        return;
    // A sticker sheet is printed once, through the calibration of the printer chosen just
    // now; the offsets are used as they stand, even outside the range the calibration offers.
    Printer& printer = Platform().DefaultPrinter();
    PrintLabelDocument(printer, texts, style, Mode_Sticker, 1, PrinterCalibration(printer), pictures);
}
