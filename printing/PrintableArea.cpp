/*
 * Subtracts the printable corner from a paper position: 1000 less a corner of 240 gives 760.
 */
#include "printing/PrintableArea.h"

#include "platform/Platform.h"

QPoint PaperToDrawing(const Printer& printer, QPoint onPaper)
{
    return onPaper - printer.PrintableCorner();
}
