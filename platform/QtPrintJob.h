#pragma once
// The settings of one print job on a QPrinter: what each job starts from, so that nothing of
// an earlier job or an earlier printer reaches it, and where its drawing origin lies.
#include <QByteArray>
#include <QList>
#include <QPair>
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

// A document drawn with colours or a picture is printed in colour: the printer's colour mode
// becomes colour, whatever its default (a colour printer set to grey would print a cover in
// grey). A document in black keeps the mode the printer and the dialog gave it.
void SetJobColour(QPrinter& printer, bool colour);
// The print system's options of a document drawn in colour: print-color-mode "color", so that
// the queue's own default of grey does not reach it. None for a document in black, which
// keeps the queue's mode.
QList<QPair<QByteArray, QByteArray>> ColourJobOptions(const QPrinter& printer, bool colour);
// Whether a print-system option chooses colour or grey (print-color-mode, ColorModel).
bool IsColourJobOption(const QString& name);

// The print-system options a job is sent with, as name and value pairs in a row.
QStringList JobOptions(const QPrinter& printer);
void SetJobOptions(QPrinter& printer, const QStringList& options);
