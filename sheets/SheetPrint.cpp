/*
 * Prints a sheet job and keeps the choices for the next one in the settings file. PrintSheetJob
 * lays the job out, test-draws it and asks for a printer, then hands over to PrintSheetDocument,
 * which lays it out again and draws page by page through the calibration. Neither calls
 * RememberNextPosition, so moving the start on is left to the caller. Sheet starts and styles are
 * stored as a number with a name, and the number is believed only while the name still matches.
 */
#include "sheets/SheetPrint.h"

#include "platform/Platform.h"
#include "platform/Profile.h"
#include "printing/PrintCommands.h"

#include <algorithm>

namespace {

const QString Section = QStringLiteral("Sheet");

QString NextKey(int sheetNumber) { return QStringLiteral("Next%1").arg(sheetNumber); }
QString NameKey(int sheetNumber) { return QStringLiteral("Name%1").arg(sheetNumber); }

// A setting is one line, and the reader trims its value: a name with a line feed or blanks at
// its ends is kept in the form it reads back as.
QString StoredName(const QString& name)
{
    QString one = name;
    one.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return one.trimmed();
}

}  // namespace

bool PrintSheetJob(SheetJob job)
{
    const SheetRun run = LayoutSheetJob(job);
    if (run.Pages.isEmpty())
        return false;
    // Checked before the dialog, so that nobody chooses a printer for a job that cannot be drawn.
    const SheetDrawn checked = CheckSheetJob(job, run);
    if (!checked.Ok) {
        Platform().MessageBox(SheetDrawFailureMessage(job, checked), MsgButtons::Ok, 1, MsgIcon::Exclamation);
        return false;
    }
    CommonDialog& dialog = ComDia();
    // The dialog is held by reference, so its fields are set before each showing; Copies starts at
    // 1 and is read back after OK.
    dialog.Flags = PD_HIDEPRINTTOFILE | PD_NOPAGENUMS | PD_NOSELECTION;
    dialog.PrinterDefault = true;
    dialog.Copies = 1;
    if (!ChoosePrinter(dialog))
        return false;
    // The printer is the one chosen just now, with its calibration; the count is read once.
    Printer& printer = Platform().DefaultPrinter();
    return PrintSheetDocument(printer, std::move(job), PrinterCalibration(printer), dialog.Copies);
}

bool PrintSheetDocument(Printer& printer, SheetJob job, const Calibration& calibration, int copies)
{
    const SheetRun run = LayoutSheetJob(job);
    if (run.Pages.isEmpty())
        return false;
    // The calibration takes the place of the job's offsets: it holds where the paper's corner
    // lies from the printable area's, margins included.
    job.Offset = PrintOffset{};
    // An origin left in the job would shift every position a second time, on top of the
    // calibration.
    job.Origin = QPoint();
    printer.SetJobPaper(QSize(job.Sheet.PaperWidth, job.Sheet.PaperHeight));
    bool first = true;
    // A count of 0 or less still prints once. Copies repeat the whole run: two copies of three
    // pages come out as 1, 2, 3, 1, 2, 3.
    for (int copy = 0; copy < std::max(1, copies); ++copy) {
        for (qsizetype page = 0; page < run.Pages.size(); ++page) {
            // A new page is begun only between pages, across copies too, so six pages take five
            // calls and no blank page follows.
            if (!first)
                printer.NewPage();
            first = false;
            CalibratedSurface surface(printer.Surface(), calibration);
            const SheetDrawn drawn = DrawSheetPage(job, run.Pages[page], surface);
            if (!drawn.Ok) {
                EndPrintDocument(printer);
                Platform().MessageBox(SheetDrawFailureMessage(job, drawn), MsgButtons::Ok, 1, MsgIcon::Exclamation);
                return false;
            }
        }
    }
    return EndPrintDocument(printer);
}

int RememberedStart(const QString& settingsFile, int sheetNumber, const SheetStock& sheet)
{
    if (GetPrivateProfileStringA(Section, NameKey(sheetNumber), QString(), settingsFile).trimmed() != StoredName(sheet.Name))
        return 1;
    const int next = GetPrivateProfileIntA(Section, NextKey(sheetNumber), 1, settingsFile);
    // A stored 13 on a sheet of 12 positions means the sheet was filled, and gives 1, a fresh
    // sheet.
    return next >= 1 && next <= sheet.Positions.size() ? next : 1;
}

bool RememberNextPosition(const QString& settingsFile, int sheetNumber, const SheetStock& sheet, int next)
{
    const bool name = WritePrivateProfileStringA(Section, NameKey(sheetNumber), StoredName(sheet.Name), settingsFile);
    // The name's result comes last in the condition, so the number is written even when writing
    // the name failed; true needs both.
    return WritePrivateProfileStringA(Section, NextKey(sheetNumber), QString::number(next), settingsFile) && name;
}

int RememberedSheet(const QString& settingsFile)
{
    // Only the lower bound is held here: a number beyond the last sheet is returned as stored, and
    // the caller must check it against its sheets.
    return std::max(1, GetPrivateProfileIntA(Section, QStringLiteral("Sheet"), 1, settingsFile));
}

bool RememberSheet(const QString& settingsFile, int sheetNumber)
{
    return WritePrivateProfileStringA(Section, QStringLiteral("Sheet"), QString::number(sheetNumber), settingsFile);
}

int RememberedStyle(const QString& settingsFile, const StyleTable* library)
{
    const int number = GetPrivateProfileIntA(Section, QStringLiteral("Style"), 0, settingsFile);
    // Library styles are numbered from 1, which leaves 0 free to mean none.
    if (!library || number < 1 || number > library->Count)
        return 0;
    const QString name = GetPrivateProfileStringA(Section, QStringLiteral("StyleName"), QString(), settingsFile).trimmed();
    return name == StoredName(library->Slots[static_cast<std::size_t>(number)].Name) ? number : 0;
}

bool RememberStyle(const QString& settingsFile, int styleNumber, const StyleTable* library)
{
    const QString name = library && styleNumber >= 1 && styleNumber <= library->Count
                             ? StoredName(library->Slots[static_cast<std::size_t>(styleNumber)].Name)
                             : QString();
    const bool named = WritePrivateProfileStringA(Section, QStringLiteral("StyleName"), name, settingsFile);
    // A style whose name is blank could not be recognised later, so it is stored as 0, just like a
    // number outside the library.
    return WritePrivateProfileStringA(Section, QStringLiteral("Style"), QString::number(name.isEmpty() ? 0 : styleNumber), settingsFile) && named;
}
