#pragma once
// The two print commands of the Print menu: the label on plain paper, one page per copy with
// the page header, and the label once on a sticker sheet at the calibrated offsets.

class Printer;

// Plain paper (Ctrl+P): the Print dialog with one copy preset, then one page per copy chosen.
void PlainPaperPrintCommand();
// Sticker sheet: the Print dialog, then one page at the calibrated offsets, whatever copy
// count the dialog shows.
void StickerPrintCommand();

// Ends the print document; when the print system refused it, tells the user why. True when
// the document went to the printer.
bool EndPrintDocument(Printer& printer);

// When the printer writes to a file, asks for the file with the Save dialog (an existing file
// is replaced only after the dialog's overwrite question). False when the user cancelled.
bool ChooseOutputFile(Printer& printer);
