#pragma once
// The calibration's test page: a small cross that is to land 10 mm right of and below the
// paper's top-left corner when the offsets are right, two lines that say so, and two rulers
// of 100 mm, one along each edge, whose printed lengths give the scales.
#include "core/Calibration.h"

class Printer;
class DrawingSurface;

// The cross and the rulers through the calibration, the explanation where it always is.
void DrawTestPage(const Calibration& calibration, DrawingSurface& page);

// One page on the printer, without a dialog. True when the document went to the printer; a
// refusal of the print system is told to the user.
bool PrintTestPage(Printer& printer, const Calibration& calibration);

// The calibration's test page, straight to the printer last chosen, through the calibration
// given (the one the dialog shows). When that printer writes to a file, the file is asked
// for first.
void PrintCalibrationPage(const Calibration& calibration);

// Where the rulers lie, in twips from the paper's corner: both start below the cross, at
// (10 mm, 30 mm); the one along the top edge runs right, the other down.
inline constexpr int RulerStartX = 567;
inline constexpr int RulerStartY = 1701;
inline constexpr int RulerLength = 5669;   // 100 mm
