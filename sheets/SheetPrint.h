#pragma once
// Printing a sheet job, and where the next print on each sheet starts.
#include "sheets/SheetPages.h"

#include <QString>

class Printer;

// Checks every page first: a label that cannot be drawn is named and nothing is sent. Then
// the Print dialog; on OK the pages go to the printer, placed on the paper whatever the
// printer's margins. True when the document went to the printer. The job's own Origin is
// replaced by the printer's.
bool PrintSheetJob(SheetJob job);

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
