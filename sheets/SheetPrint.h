#pragma once
// Printing a sheet job, and where the next print on each sheet starts.
#include "core/Calibration.h"
#include "sheets/SheetPages.h"

#include <QString>

class Printer;

// Checks every page first: a label that cannot be drawn is named and nothing is sent. Then
// the Print dialog; on OK the pages go to the printer chosen, through that printer's
// calibration, as many times as the dialog's copies. True when the document went to the
// printer. The job's own Offset and Origin are replaced by the printer's calibration.
bool PrintSheetJob(SheetJob job);

// The pages of the job as one document on the printer, without a dialog: on the sheet's
// paper, which a printer without it refuses before anything is sent, each position drawn
// through the calibration (a point meant at p on the paper is drawn at Offset + Scale * p
// from the printable area's corner, as the sticker and the calibration's cross are), the
// whole run `copies` times. A label that cannot be drawn is named, and nothing is sent.
bool PrintSheetDocument(Printer& printer, SheetJob job, const Calibration& calibration, int copies);

// [Sheet] of the settings file: where the next print on a sheet starts, by the sheet's number
// (from 1) in the sheet file and its name, so that a sheet file edited since gives position 1
// rather than another sheet's. A position beyond the sheet's positions gives 1 too.
int RememberedStart(const QString& settingsFile, int sheetNumber, const SheetStock& sheet);
bool RememberNextPosition(const QString& settingsFile, int sheetNumber, const SheetStock& sheet, int next);
// The sheet chosen last, from 1; 1 when none was.
int RememberedSheet(const QString& settingsFile);
bool RememberSheet(const QString& settingsFile, int sheetNumber);
// The style chosen last for all labels: its number in the library, 0 for each label's own. Kept
// with its name, so that a library edited since gives each label's own style rather than another.
int RememberedStyle(const QString& settingsFile, const StyleTable* library);
bool RememberStyle(const QString& settingsFile, int styleNumber, const StyleTable* library);
