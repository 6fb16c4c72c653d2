#include "printing/PrintCommands.h"

#include "core/DrawLabel.h"
#include "platform/Platform.h"

namespace {

constexpr int PrintDialogFlags = PD_HIDEPRINTTOFILE | PD_NOPAGENUMS | PD_NOSELECTION;   // 0x10000C

// Plain-paper labels sit clear of the page header band.
constexpr std::int32_t PlainPaperOffsetX = 500;
constexpr std::int32_t PlainPaperOffsetY = 1000;

void TellDrawFailure(const DrawResult& result)
{
    Platform().MessageBox(DrawFailureMessage(result), MsgButtons::Ok, 1, MsgIcon::Exclamation);
}

// A label that cannot be drawn stops the print where it failed; the document is still ended,
// so the printer is not left holding an open job, and the user is told which element failed.
void PrintLabel(int pages, const PageDrawing& draw, bool endPages)
{
    Printer& printer = Platform().DefaultPrinter();
    for (int page = 0; page < pages; ++page) {
        const DrawResult result = draw(printer.Surface());
        if (!result.Ok) {
            EndPrintDocument(printer);
            TellDrawFailure(result);
            return;
        }
        if (endPages)
            printer.NewPage();
    }
    EndPrintDocument(printer);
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

DrawResult DrawPlainPaperPage(const LabelTexts& texts, const LabelStyle& style, DrawingSurface& surface)
{
    return DrawLabel(texts, surface, 1.0f, PlainPaperOffsetX, PlainPaperOffsetY, style, Mode_PlainPaper);
}

DrawResult DrawStickerPage(const LabelTexts& texts, const LabelStyle& style, PrintOffset offset, DrawingSurface& surface)
{
    return DrawLabel(texts, surface, 1.0f, offset.X, offset.Y, style, Mode_Sticker);
}

bool EndPrintDocument(Printer& printer)
{
    if (printer.EndDoc())
        return true;
    QString text = QStringLiteral("印刷できませんでした．");
    const QString reason = printer.ErrorText();
    if (!reason.isEmpty())
        text += QStringLiteral("\r\n") + reason;
    Platform().MessageBox(text, MsgButtons::Ok, 1, MsgIcon::Exclamation);
    return false;
}

void PlainPaperPrintCommand(const LabelTexts& texts, const LabelStyle& style)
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
    PrintLabel(copies, [&](DrawingSurface& page) { return DrawPlainPaperPage(texts, style, page); }, true);
}

void StickerPrintCommand(const LabelTexts& texts, const LabelStyle& style, PrintOffset offset)
{
    CommonDialog& dialog = ComDia();
    dialog.Flags = PrintDialogFlags;
    dialog.PrinterDefault = true;
    if (!ChoosePrinter(dialog))
        return;
    // A sticker sheet is printed once; the offsets are used as they stand, even outside the
    // range the calibration offers.
    PrintLabel(1, [&](DrawingSurface& page) { return DrawStickerPage(texts, style, offset, page); }, false);
}

// Only the cross moves with the offsets; the explanation stays where it is.
void PrintCalibrationPage(PrintOffset offset)
{
    const std::int32_t x = offset.X;
    const std::int32_t y = offset.Y;
    Printer& printer = Platform().DefaultPrinter();
    DrawingSurface& page = printer.Surface();
    page.SetFontName(QStringLiteral("ＭＳ Ｐゴシック"));
    page.SetFontSize(8);
    // 567 twips are 10 mm: the arms cross there, 200 twips long each.
    page.DrawLine(467 + x, 567 + y, 667 + x, 567 + y);
    page.DrawLine(567 + x, 467 + y, 567 + x, 667 + y);
    page.SetCurrentX(500);
    page.SetCurrentY(800);
    page.PrintLine(QStringLiteral("この十字線が，用紙の左上から横方向へ10mm，"));
    page.SetCurrentX(500);
    page.PrintLine(QStringLiteral("縦方向へ10mmの位置にくるように調節して下さい．"));
    EndPrintDocument(printer);
}
