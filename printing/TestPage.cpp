#include "printing/TestPage.h"

#include "core/DrawingSurface.h"
#include "platform/Platform.h"
#include "printing/PrintCommands.h"

#include <QCoreApplication>

namespace {

constexpr int Centimetre = 567;
constexpr int ShortTick = 113;   // 2 mm
constexpr int LongTick = 227;    // 4 mm, at both ends and the middle: what is measured

// The ruler along the paper's top edge: a line with a tick every centimetre, hanging below.
void DrawAcrossRuler(DrawingSurface& page)
{
    const int y = RulerStartY;
    page.DrawLine(RulerStartX, y, RulerStartX + RulerLength, y);
    for (int cm = 0; cm <= 10; ++cm) {
        const int x = cm == 10 ? RulerStartX + RulerLength : RulerStartX + cm * Centimetre;
        page.DrawLine(x, y, x, y + (cm % 5 == 0 ? LongTick : ShortTick));
    }
    page.SetCurrentX(RulerStartX + RulerLength / 2 - 200);
    page.SetCurrentY(y + LongTick + 60);
    page.PrintLine(QStringLiteral("100 mm"));
}

// The ruler along the left edge, ticks to its right.
void DrawDownRuler(DrawingSurface& page)
{
    const int x = RulerStartX;
    page.DrawLine(x, RulerStartY, x, RulerStartY + RulerLength);
    for (int cm = 0; cm <= 10; ++cm) {
        const int y = cm == 10 ? RulerStartY + RulerLength : RulerStartY + cm * Centimetre;
        page.DrawLine(x, y, x + (cm % 5 == 0 ? LongTick : ShortTick), y);
    }
    page.SetCurrentX(x + LongTick + 60);
    page.SetCurrentY(RulerStartY + RulerLength / 2 + 300);
    page.PrintLine(QStringLiteral("100 mm"));
}

}  // namespace

void DrawTestPage(const Calibration& calibration, DrawingSurface& page)
{
    page.SetFontName(QStringLiteral("ＭＳ Ｐゴシック"));
    page.SetFontSize(8);
    {
        CalibratedSurface calibrated(page, calibration);
        // 567 twips are 10 mm: the arms cross there, 200 twips long each.
        calibrated.DrawLine(467, 567, 667, 567);
        calibrated.DrawLine(567, 467, 567, 667);
        DrawAcrossRuler(calibrated);
        DrawDownRuler(calibrated);
    }
    page.SetCurrentX(500);
    page.SetCurrentY(800);
    page.PrintLine(QCoreApplication::translate("TestPage", "この十字線が，用紙の左上から横方向へ10mm，"));
    page.SetCurrentX(500);
    page.PrintLine(QCoreApplication::translate("TestPage", "縦方向へ10mmの位置にくるように調節して下さい．"));
}

bool PrintTestPage(Printer& printer, const Calibration& calibration)
{
    DrawTestPage(calibration, printer.Surface());
    return EndPrintDocument(printer);
}

// When the printer last chosen writes to a file (a PDF, or no printer was chosen and the
// system has none), the file is asked for first: a test page never replaces a file the user
// did not name for it.
void PrintCalibrationPage(const Calibration& calibration)
{
    Printer& printer = Platform().DefaultPrinter();
    if (printer.WritesToFile() && !ChooseOutputFile(printer))
        return;
    PrintTestPage(printer, calibration);
}
