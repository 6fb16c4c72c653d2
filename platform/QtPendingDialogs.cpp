// Temporary: the printer and the Print dialog land with their own work; until then the
// dialog reports an error so no command mistakes it for a choice.
#include "platform/QtPrinting.h"

#include <cstdlib>

Printer& QtDefaultPrinter() { std::abort(); }
int QtShowPrintDialog(CommonDialog&) { return 28663; }
