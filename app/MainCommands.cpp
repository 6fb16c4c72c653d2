/*
 * Thin forwarding functions: each passes its call straight on to a command or dialog of another
 * subsystem and adds no check of its own. The dialogs get MainWindow() as their argument, the
 * other commands are called without one.
 */
#include "app/MainCommands.h"

#include "app/HelpCommand.h"
#include "app/MainForm.h"
#include "app/Startup.h"
#include "app/VerInfo.h"
#include "files/FileCommands.h"
#include "printing/InitPrinter.h"
#include "printing/PrintCommands.h"
#include "styles/StyleForm.h"

void InitMainFormDialogs()
{
    InitFileDialogBuffer();
}

void OpenMenuCommand() { OpenCommand(); }
void OverwriteMenuCommand() { OverwriteCommand(); }
void SaveAsMenuCommand() { SaveAsCommand(); }

void StyleMenuCommand() { ShowStyleForm(MainWindow()); }

void PlainPrintMenuCommand() { PlainPaperPrintCommand(); }
void StickerPrintMenuCommand() { StickerPrintCommand(); }
void InitPrinterMenuCommand() { ShowInitPrinter(MainWindow()); }

void HelpMenuCommand() { HelpCommand(); }
void VerInfoMenuCommand() { ShowVerInfo(MainWindow()); }
