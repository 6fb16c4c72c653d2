#pragma once
// The real printer and Print dialog, over QPrinter and QPrintDialog.
#include "platform/Platform.h"

class QPrinter;

// The process-wide printer: it keeps the printer and settings chosen in the Print dialog
// (the printer-default option) for later prints and for the calibration's test page.
Printer& QtDefaultPrinter();
int QtShowPrintDialog(CommonDialog& dialog);

// The device under the process printer, for the PDF tests and for looking at a print.
QPrinter& QtPrinterDevice();
