#pragma once
// The calibration's test page: a small cross that is to land 10 mm right of and below the
// paper's top-left corner when the offsets are right, and two lines that say so.
#include "core/LabelModel.h"

class Printer;

// One page on the printer, without a dialog. Only the cross moves with the offsets; the
// explanation stays where it is. True when the document went to the printer; a refusal of
// the print system is told to the user.
bool PrintTestPage(Printer& printer, PrintOffset offset);

// The calibration's test page, straight to the printer last chosen: a cross that is to land
// 10 mm right of and below the paper's corner when the offsets are right. When that printer
// writes to a file, the file is asked for first.
void PrintCalibrationPage(PrintOffset offset);
