// Temporary: the print and font dialogs land with their own work; until then they report an
// error so no command mistakes them for a choice.
#include "platform/QtFontChooser.h"
#include "platform/QtPrinting.h"

#include <cstdlib>

Printer& QtDefaultPrinter() { std::abort(); }
int QtShowPrintDialog(CommonDialog&) { return 28663; }
int QtShowFontDialog(CommonDialog&) { return 28663; }
