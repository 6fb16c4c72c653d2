#pragma once
// The window's printer and Print dialog as it reaches them: QtPrinting with Qt's print module
// and the print system's library, built as a module beside the program, loaded at the first
// print, preview or Print dialog and kept until the program ends, so that a window that never
// prints never loads them. The module holds its own copies of the program's libraries; what
// crosses between them is the platform that shows the messages, the dialog's values and the
// printer's interface.
#include "platform/Platform.h"

#include <QString>

// The table the module's one entry gives: QtShowPrintDialog and QtDefaultPrinter, each with
// the platform of the program that calls, for the messages they show.
struct PrintSystemEntry {
    int (*ShowPrintDialog)(PlatformServices& platform, CommonDialog& dialog);
    Printer& (*DefaultPrinter)(PlatformServices& platform);
};

//   extern "C" const PrintSystemEntry* KovrinaPrintSystem();
inline constexpr char PrintSystemEntryName[] = "KovrinaPrintSystem";

// The module, loaded at the first call from the folder of the running program; later calls
// give the same table. Null when the module cannot be loaded, with its file and the reason.
struct PrintSystemLoad {
    const PrintSystemEntry* Entry = nullptr;
    QString Path;
    QString Reason;
};
PrintSystemLoad LoadPrintSystem();

// The Print dialog and the process printer through the module. Without it the dialog says why
// and answers as a cancel does, and the printer draws nothing and gives that reason when its
// document ends.
int ShowLoadedPrintDialog(PlatformServices& platform, CommonDialog& dialog);
Printer& LoadedDefaultPrinter(PlatformServices& platform);
