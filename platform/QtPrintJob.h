#pragma once
// The settings of one print job on a QPrinter: what each job starts from, so that nothing of
// an earlier job or an earlier printer reaches it, and where its drawing origin lies.
#include <QPoint>
#include <QStringList>

class QPrinter;

// Before a job, and again after it: portrait, every page printed, no page range, no pages per sheet,
// one copy, the device's own duplex and colour, no option an earlier Print dialog chose, and
// the margins at the printer's minimum, so that the drawing origin is the top-left corner of
// the printable area of the printer used now. Only the printer and its paper stay.
void ResetJobSettings(QPrinter& printer);

// Just before a job begins, after the Print dialog: the options of the job that would print
// fewer pages or move the page (a page range, odd or even pages, several pages on a sheet)
// are dropped, and the margins go back to the printer's minimum whatever the dialog did.
void KeepJobInPlace(QPrinter& printer);

// Where the drawing origin lies, in twips from the paper's top-left corner: once the job's
// settings are reset, the top-left corner of the printable area.
QPoint PrintableCornerTwips(const QPrinter& printer);

// The print-system options a job is sent with, as name and value pairs in a row.
QStringList JobOptions(const QPrinter& printer);
void SetJobOptions(QPrinter& printer, const QStringList& options);
