// The module of the window's printer and Print dialog (QtPrintSystem.h): its one entry. The
// module's own copy of the platform layer shows its messages through the program's platform.
#include "platform/QtPrintSystem.h"
#include "platform/QtPrinting.h"

namespace {

int ShowPrintDialog(PlatformServices& platform, CommonDialog& dialog)
{
    SetPlatform(&platform);
    return QtShowPrintDialog(dialog);
}

Printer& DefaultPrinter(PlatformServices& platform)
{
    SetPlatform(&platform);
    return QtDefaultPrinter();
}

}  // namespace

extern "C" Q_DECL_EXPORT const PrintSystemEntry* KovrinaPrintSystem()
{
    static const PrintSystemEntry entry{&ShowPrintDialog, &DefaultPrinter};
    return &entry;
}
