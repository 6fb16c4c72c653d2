#pragma once
// The process-wide state: the style library and the calibration. The open label is a
// LabelDocument of its own (core/LabelDocument.h).
#include "core/Calibration.h"
#include "core/LabelDocument.h"
#include "core/LabelModel.h"

// The process-wide data, alive from start-up to the end. The style table is large (100
// styles of 256 elements): it lives here only, never on the stack. Slots 1 to 99 are the
// library; the label's working style is the open label's (LabelDocument::Style).
struct ProgramState {
    StyleTable Styles;
    PrintOffset Offset;
    // The calibration as the settings file gave it at start-up: what this instance has not
    // changed is not its own to write back.
    PrintOffset OffsetAsRead;
    bool OffsetRead = false;
    // The scales of the printer without a calibration of its own, beside Offset, and each
    // printer's own calibration; as read at start-up too, for the same reason.
    double ScaleX = 1.0;
    double ScaleY = 1.0;
    std::vector<CalibrationTable::Entry> PrinterCalibrations;
    CalibrationTable CalibrationsAsRead;
};

ProgramState& App();

// Back to the state at program start: every slot empty, Count 0, offsets 0, and the open
// label as it is before the window first opens. For tests and the command-line tool.
void ResetProgramState();

// Every printer's calibration as the program holds it now: Offset with the scales for a
// printer without its own.
CalibrationTable ProgramCalibrations();
// Sets a printer's calibration; an empty name sets the one for printers without their own.
void SetProgramCalibration(const QString& printer, const Calibration& values);

// The New command's change: the open label becomes a new one on library style 1.
void NewDocument();
