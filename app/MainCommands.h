#pragma once
// The commands of the main window's menus that belong to other subsystems.

// The main window's load handling for the common dialog (the file-name buffer).
void InitMainFormDialogs();

void OpenMenuCommand();
void OverwriteMenuCommand();
void SaveAsMenuCommand();
void StyleMenuCommand();
void PlainPrintMenuCommand();
void StickerPrintMenuCommand();
void InitPrinterMenuCommand();
void HelpMenuCommand();
void VerInfoMenuCommand();
