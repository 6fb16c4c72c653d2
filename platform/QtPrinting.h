#pragma once
// The real printer and Print dialog, over QPrinter and QPrintDialog.
#include "core/Result.h"
#include "platform/Platform.h"

class QPrinter;

// The process-wide printer: it keeps the printer and settings chosen in the Print dialog
// (the printer-default option) for later prints and for the calibration's test page.
// KOVRINA_PRINT_PDF in the environment, when set, names a PDF file that every print goes to
// instead, whatever the dialog chose: for running the program and its tests without a printer.
Printer& QtDefaultPrinter();
// The Print dialog on that printer: no page range, no selection; the copy count is preset
// from dialog.Copies and read back into it, the printer itself staying at one copy. A cancel
// returns Err_DialogCancel while dialog.CancelError is on; while it is off, 0 with nothing
// changed.
int QtShowPrintDialog(CommonDialog& dialog);

// Makes the named print queue, or the system's default one when the name is empty, the
// process printer, on that queue's own paper, as choosing it in the Print dialog would.
// Fails, with the reason, when there is no such queue.
Result QtUsePrinter(const QString& name);
// The queue the process printer prints on; empty when it writes to a file.
QString QtPrinterName();

// The device under the process printer, for the PDF tests and for looking at a print.
QPrinter& QtPrinterDevice();
