#include "printing/TestPage.h"

#include "core/DrawingSurface.h"
#include "platform/Platform.h"
#include "printing/PrintCommands.h"

#include <QCoreApplication>

bool PrintTestPage(Printer& printer, PrintOffset offset)
{
    const std::int32_t x = offset.X;
    const std::int32_t y = offset.Y;
    DrawingSurface& page = printer.Surface();
    page.SetFontName(QStringLiteral("ＭＳ Ｐゴシック"));
    page.SetFontSize(8);
    // 567 twips are 10 mm: the arms cross there, 200 twips long each.
    page.DrawLine(467 + x, 567 + y, 667 + x, 567 + y);
    page.DrawLine(567 + x, 467 + y, 567 + x, 667 + y);
    page.SetCurrentX(500);
    page.SetCurrentY(800);
    page.PrintLine(QCoreApplication::translate("TestPage", "この十字線が，用紙の左上から横方向へ10mm，"));
    page.SetCurrentX(500);
    page.PrintLine(QCoreApplication::translate("TestPage", "縦方向へ10mmの位置にくるように調節して下さい．"));
    return EndPrintDocument(printer);
}

// When the printer last chosen writes to a file (a PDF, or no printer was chosen and the
// system has none), the file is asked for first: a test page never replaces a file the user
// did not name for it.
void PrintCalibrationPage(PrintOffset offset)
{
    Printer& printer = Platform().DefaultPrinter();
    if (printer.WritesToFile() && !ChooseOutputFile(printer))
        return;
    PrintTestPage(printer, offset);
}
