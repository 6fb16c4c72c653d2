/*
 * Holds the process-wide state in one object, reached through App(). The calibration lies there in
 * separate fields, which are gathered into a table by value, so changing that copy alone alters
 * nothing.
 */
#include "core/Document.h"

ProgramState& App()
{
    static ProgramState* state = new ProgramState;   // lives to the end of the process
    return *state;
}

void ResetProgramState()
{
    ProgramState& app = App();
    // One slot at a time, so the stack holds one temporary style, not the whole table.
    for (LabelStyle& slot : app.Styles.Slots)
        slot = LabelStyle{};
    app.Styles.Count = 0;
    app.Offset = PrintOffset{};
    app.OffsetAsRead = PrintOffset{};
    app.OffsetRead = false;
    app.ScaleX = app.ScaleY = 1.0;
    app.PrinterCalibrations.clear();
    app.CalibrationsAsRead = CalibrationTable{};
    CurrentLabel().Reset();
}

CalibrationTable ProgramCalibrations()
{
    const ProgramState& app = App();
    CalibrationTable table;
    table.Default = Calibration{app.Offset, app.ScaleX, app.ScaleY};
    table.Printers = app.PrinterCalibrations;
    return table;
}

void SetProgramCalibration(const QString& printer, const Calibration& values)
{
    ProgramState& app = App();
    CalibrationTable table = ProgramCalibrations();
    table.Set(printer, values);
    // Default and printer entries are both copied back, whichever Set changed; the as-read values
    // stay, so the change still shows against them.
    app.Offset = table.Default.Offset;
    app.ScaleX = table.Default.ScaleX;
    app.ScaleY = table.Default.ScaleY;
    app.PrinterCalibrations = table.Printers;
}

void NewDocument()
{
    CurrentLabel().Renew(App().Styles.Slots[1]);
}
